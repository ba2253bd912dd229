/*
 * Pays out a pack of boxes and shows its cards: OpenPack grants the rewards first, so the
 * animation that follows only displays them. Each card runs its own Flip routine and ends in
 * Reveal; after the last one the buttons return. Claiming sends the cards flying to the equipment
 * button, and the last to land closes the popup. Both rounds share _count, so one must finish
 * before the other begins, which hiding the buttons ensures.
 */
#include "game/features/treasure/UIRandomTreasureBox.h"

#include "engine/world/Animator.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/equipment/EquipmentPiece.h"
#include "game/gym/equipment/UIEquipment.h"

namespace liftora {
namespace {

// Seconds of real time.
constexpr float FirstWait = 1;
constexpr float ShortestPass = 0.3f, LongestPass = 0.4f, SpinRate = 1.5f;
constexpr float PauseAfterSpin = 0.2f, SwellTime = 0.5f, ShrinkTime = 0.3f;
constexpr float BetweenFlights = 0.15f, GatherTime = 0.5f, FlightTime = 1.0f / 3;

constexpr float SwollenScale = 1.5f, GatheredScale = 0.8f, ArrivingScale = 0.25f;

} // namespace

void UIRandomTreasureBox::OnAwake()
{
    openBtn->onClick.Add(this, &UIRandomTreasureBox::OnClickOpenBtn);
    claimBtn->onClick.Add(this, [this] { StartRoutine(FlyAll(false)); });
    equipmentBtn->onClick.Add(this, [this] { StartRoutine(FlyAll(true)); });
}

void UIRandomTreasureBox::OnBackKey()
{
    // Reveal shows equipmentBtn after the last card and HideButtons hides it again, so the key
    // does nothing while cards flip or fly.
    const bool isRevealed = equipmentBtn->Owner().IsActiveSelf();
    if (isRevealed)
        StartRoutine(FlyAll(false));
}

bool UIRandomTreasureBox::OpenPack()
{
    const Preferences::Batch together(Prefs());
    if (!TreasureBoxManager::TakePack())
        return false;
    for (const Ref<EquipmentPiece>& card : listPieces)
        card->GrantReward();
    return true;
}

void UIRandomTreasureBox::OnClickOpenBtn()
{
    if (OpenPack())
        FlipAll();
}

void UIRandomTreasureBox::FlipAll()
{
    HideButtons();
    for (const Ref<EquipmentPiece>& card : listPieces) {
        card->ResetUI();
        StartRoutine(Flip(card));
    }
}

Routine UIRandomTreasureBox::Flip(Ref<EquipmentPiece> card)
{
    // The cards of the first pack all find the flag unset and wait together; later packs start at
    // once.
    if (!_isDelay) {
        co_await RealSeconds(FirstWait);
        _isDelay = true;
    }

    const Ref<Object> image = card->pieceImg->Owner();
    float from = 0, to = 180;
    // Each pass is shorter than the last by one frame's step, so the turning quickens. At 60
    // frames a second that step is 0.025, and a pass of 0.3 takes about 12 frames.
    for (float pass = Random::Range(ShortestPass, LongestPass); pass > 0; pass -= SpinRate * Time::RealDelta()) {
        for (float elapsed = 0; elapsed < pass; elapsed += SpinRate * Time::RealDelta()) {
            image->SetLocalEuler({0, Lerp(from, to, elapsed / pass), 0});
            // Past the middle of the first pass the ends swap, so the image turns to about 90
            // degrees and back: at 0.6 it stands at 72 instead of 108. Later passes keep the
            // swapped ends and run from 180 to 0.
            if (elapsed / pass > 0.5f) {
                from = 180;
                to = 0;
            }
            co_await NextFrame();
        }
    }
    image->SetLocalRotation(NoRotation);

    tween::Sequence(*this)
        .RealTime()
        .AppendInterval(PauseAfterSpin)
        .Append(tween::Scale(*image, SwollenScale, SwellTime).Eased(Ease::InOutBack))
        .Append(tween::Scale(*image, 1, ShrinkTime).Eased(Ease::Linear))
        .OnComplete(this, [this, card] { Reveal(*card); });
}

void UIRandomTreasureBox::Reveal(EquipmentPiece& card)
{
    card.ShowReward();
    if (!CountCard())
        return;
    SoundManager::Play("sfxReward");
    const bool hasMore = TreasureBoxManager::HasPack();
    countTxt->SetText(TreasureBoxManager::OpenPackText());
    openBtn->SetActive(hasMore);
    claimBtn->SetActive(!hasMore);
    equipmentBtn->SetActive(true);
}

Routine UIRandomTreasureBox::FlyAll(bool thenOpenEquipment)
{
    HideButtons();
    blackBg->color = colors::Black.WithAlpha(0);
    anim->SetActive(false);
    for (const Ref<EquipmentPiece>& card : listPieces) {
        StartRoutine(Fly(card->Owner(), thenOpenEquipment));
        co_await RealSeconds(BetweenFlights);
    }
}

Routine UIRandomTreasureBox::Fly(Ref<Object> card, bool thenOpenEquipment)
{
    tween::Scale(*card, GatheredScale, GatherTime).Eased(Ease::Linear).RealTime();
    co_await RealSeconds(GatherTime);
    const Vec3 goal = UIMainScreen::Instance->equipmentBtn->Owner().Position();
    tween::Move(*card, goal, FlightTime).Eased(Ease::Linear).RealTime();
    tween::Scale(*card, ArrivingScale, FlightTime).Eased(Ease::Linear).RealTime();
    co_await RealSeconds(FlightTime);

    card->SetActive(false);
    if (!CountCard())
        co_return;
    if (thenOpenEquipment)
        UIEquipment::Setup().Show();
    EquipmentManager::Instance->CheckShowEquipmentNotification();
    DestroyBox();
}

void UIRandomTreasureBox::HideButtons()
{
    for (const Ref<Button>& button : {openBtn, claimBtn, equipmentBtn})
        button->SetActive(false);
}

bool UIRandomTreasureBox::CountCard()
{
    // With ten cards the count runs from 1 to 9 and wraps to 0 at the tenth, which both reports
    // the last card and readies the count for the next round. listPieces must not be empty.
    _count = (_count + 1) % listPieces.size();
    return _count == 0;
}

} // namespace liftora
