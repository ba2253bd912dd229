/*
 * Plays the opening of a box as a chain in which each tween's completion starts the next method:
 * AnimShowReward, ShakeBox, RaiseCard, then RevealCard, which grants the card and spends the box.
 * The claim button puts the objects back in place, starts the cooldown and offers the next ad box.
 * The counters and the cooldown itself live in TreasureBoxManager, so they outlast the popup.
 */
#include "game/features/treasure/UIDailyTreasureBox.h"

#include "game/features/main/UIMainScreen.h"
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/ui/ToastManager.h"
#include "game/gym/equipment/EquipmentManager.h"
#include "game/gym/equipment/EquipmentPiece.h"
#include "game/services/ads/AdsBtn.h"

#include <cmath>

namespace liftora {
namespace {

using Treasure = TreasureBoxManager;

// The opening, in seconds of real time and canvas units.
constexpr float SinkTime = 1.5f, SinkDistance = 170, LargeScale = 1.5f, RestingScale = 1.25f;
constexpr float ShakeTime = 2.5f, ShakeDegrees = 7.5f, SwingsPerSecond = 30;
constexpr float RiseTime = 1.5f, RiseDistance = 175, SettleTime = 0.75f;

} // namespace

void UIDailyTreasureBox::OnAwake()
{
    freeBtn->onClick.Add(this, &UIDailyTreasureBox::AnimShowReward);
    adsBtn->onClick.Add(this, &UIDailyTreasureBox::OnClickAdsBtn);
    claimBtn->onClick.Add(this, &UIDailyTreasureBox::OnClickClaimBtn);
    closeBtn->onClick.Add(this, &UIDailyTreasureBox::OnClickCloseBtn);
    // Taken before anything moves. The tweens aim relative to these positions, and a claim
    // restores them for the next box.
    initTreasureClosePos = treasureClose->LocalPosition();
    initPiecePos = equipmentPiece->Owner().LocalPosition();
}

void UIDailyTreasureBox::Start()
{
    const bool isFree = Treasure::IsFreeTreasureBox();
    freeBtn->SetActive(isFree);
    adsBtn->SetActive(false);
    countTxt->SetActive(false);
    if (!isFree)
        ShowAdOffer();
}

void UIDailyTreasureBox::OnClickAdsBtn()
{
    if (Treasure::Instance->IsAdBoxReady())
        adsBtn->Owner().Require<AdsBtn>().Claim("TreasureBox", {this, &UIDailyTreasureBox::AnimShowReward});
    else
        ToastManager::Show("Comeback Later");
}

void UIDailyTreasureBox::OnClickClaimBtn()
{
    TakeCard();
    treasureOpen->SetLocalScale(1);
    treasureOpen->SetActive(false);
    equipmentPiece->SetActive(false);
    claimBtn->SetActive(false);
    eff->SetActive(false);
    treasureClose->SetLocalPosition(initTreasureClosePos);
    equipmentPiece->Owner().SetLocalPosition(initPiecePos);
    equipmentPiece->ResetUI();
    treasureClose->SetActive(true);
    freeTxt->SetActive(true);
    // Has to come before ShowAdOffer, whose display routine ends at once if countdownTime is still
    // 0. With no ad box left this does nothing, and the offer shows 00:00.
    Treasure::Instance->StartCountdownTime(Treasure::AdBoxCooldown);
    ShowAdOffer();
}

void UIDailyTreasureBox::OnClickCloseBtn()
{
    // The chain must not go on to call a popup that is being destroyed.
    tween::Kill(*this);
    TakeCard();
    EquipmentManager::Instance->CheckShowEquipmentNotification();
    DestroyBox();
}

void UIDailyTreasureBox::AnimShowReward()
{
    freeTxt->SetActive(false);
    freeBtn->SetActive(false);
    adsBtn->SetActive(false);
    // Sink 1.5 s, shake 2.5 s, rise 1.5 s and settle 0.75 s make 6.25 s from here to the reveal.
    tween::Sequence(*this)
        .RealTime()
        .Append(tween::Scale(*treasureClose, LargeScale, SinkTime).Eased(Ease::Linear))
        .Join(tween::LocalMoveY(*treasureClose, initTreasureClosePos.y - SinkDistance, SinkTime).Eased(Ease::Linear))
        .OnComplete(this, &UIDailyTreasureBox::ShakeBox);
}

void UIDailyTreasureBox::ShakeBox()
{
    const auto rock = [this](float progress) {
        // Progress from 0 to 1 takes the sine through 2.5 * 30 = 75 half-waves, while the last
        // factor below shrinks the swing from 7.5 degrees to nothing; halfway it reaches 3.75 at
        // most.
        const float swing = std::sin(Pi * progress * ShakeTime * SwingsPerSecond);
        iconTreasure->SetLocalEuler(Vec3(swing * ShakeDegrees * (1 - progress)));
    };
    tween::Value(*this, 0, 1, ShakeTime, rock)
        .Eased(Ease::InOutQuart)
        .RealTime()
        .OnComplete(this, &UIDailyTreasureBox::RaiseCard);
}

void UIDailyTreasureBox::RaiseCard()
{
    iconTreasure->SetLocalRotation(NoRotation);
    treasureClose->SetLocalScale(1);
    treasureClose->SetActive(false);
    treasureOpen->SetLocalScale(RestingScale);
    treasureOpen->SetActive(true);

    Object& card = equipmentPiece->Owner();
    card.SetLocalScale(0);
    card.SetActive(true);
    tween::Sequence(*this)
        .RealTime()
        .Append(tween::LocalMoveY(card, initPiecePos.y + RiseDistance, RiseTime))
        .Join(tween::Scale(card, LargeScale, RiseTime))
        .Append(tween::Scale(card, RestingScale, SettleTime))
        .OnComplete(this, &UIDailyTreasureBox::RevealCard);
}

void UIDailyTreasureBox::RevealCard()
{
    eff->SetActive(true);
    SoundManager::Play("sfxReward");
    claimBtn->SetActive(true);
    _isCanClaimReward = true;
    // The stored count drops only at the end of this method, hence the minus one. For the free box
    // the label is still hidden, and ShowAdOffer writes the full count when it shows it.
    ShowCount(Treasure::CurrentAdsDaily() - 1);

    // The pieces and the box that they cost are stored together.
    const Preferences::Batch together(Prefs());
    equipmentPiece->LoadData();
    // The free box goes first and leaves the ad boxes untouched: 3 stay 3.
    if (Treasure::IsFreeTreasureBox())
        Treasure::IsFreeTreasureBox.Set(false);
    else
        Treasure::CurrentAdsDaily.Set(Treasure::CurrentAdsDaily() - 1);
}

void UIDailyTreasureBox::TakeCard()
{
    // Clearing the flag makes a second call, such as closing after a claim, do nothing. The badge
    // goes out only with the last ad box.
    if (std::exchange(_isCanClaimReward, false) && Treasure::CurrentAdsDaily() <= 0)
        UIMainScreen::Instance->treasureBoxNoti->SetActive(false);
}

void UIDailyTreasureBox::ShowAdOffer()
{
    adsBtn->SetActive(true);
    countTxt->SetActive(true);
    ShowCount(Treasure::CurrentAdsDaily());
    cooldownDisplay.Stop();
    if (Treasure::CurrentAdsDaily() > 0) {
        cooldownDisplay = StartRoutine(ShowCooldown());
    } else {
        adsImg->SetSprite(adsDeActiveSprite);
        timeTxt->SetText("00:00");
    }
}

void UIDailyTreasureBox::ShowCount(int boxes)
{
    countTxt->SetText(fmt::format("({}/{})", boxes, Treasure::AdBoxesPerDay));
}

Routine UIDailyTreasureBox::ShowCooldown()
{
    while (Treasure::Instance->countdownTime > 0) {
        // 1799.9 seconds left are cut to 1799 and shown as "29 : 59".
        const int seconds = SaturateToInt(Treasure::Instance->countdownTime);
        timeTxt->SetText(fmt::format("{:02} : {:02}", seconds / 60, seconds % 60));
        co_await NextFrame();
    }
}

} // namespace liftora
