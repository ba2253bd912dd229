/*
 * Fills a card with both fighters and the rank, then swaps it for a countdown. TapFightStrongBegin
 * is the step between the two, reached by a timer unless this is the opening story fight. The
 * countdown is a routine that pulses one digit after another, then hides itself, plays the start
 * sound and lets the in-game UI and the tutorial take over.
 */
#include "game/battle/display/UIIntroFighting.h"

#include "game/battle/display/FighterPanels.h"
#include "game/battle/display/UIInGame.h"
#include "game/battle/ladder/ProgressRanking.h"
#include "game/data/save/DataManager.h"
#include "game/framework/audio/SoundManager.h"
#include "game/framework/events/EventDispatcher.h"

namespace liftora {
namespace {

constexpr float IntroTime = 3; ///< Seconds of game time.
constexpr float CountLeadIn = 0.2f;
constexpr float DigitTime = 1;
constexpr float DigitStartScale = 2;
constexpr float DigitLandTime = 0.2f;
constexpr float DigitFadeTime = 0.5f; ///< After as long a delay.

} // namespace

void UIIntroFighting::Start()
{
    infoIntroChar->FillDataChar();
    infoIntroBoss->FillDataBoss();
    progressRanking->FillData();
    const RankData& rank = DataManager::RankAsset().Shown(ProgressRanking::ShownRank());
    iconRank->SetSprite(rank.icon);
    txtNameRank->SetText(rank.name);
    if (!*DataManager::isFirstStoryTelling)
        After(IntroTime, &UIIntroFighting::TapFightStrongBegin);
}

void UIIntroFighting::TapFightStrongBegin()
{
    SetActive(false);
    countDown->StartCountDown();
}

Routine UiCountDown::Count()
{
    // The whole count takes 3.2 real seconds: a lead-in of 0.2, then one for each digit.
    co_await RealSeconds(CountLeadIn);
    const std::array digits{img3, img2, img1};
    for (const Sprite& digit : digits) {
        Pulse(digit);
        co_await RealSeconds(DigitTime);
    }
    SetActive(false);
    SoundManager::Play("sartFight");
    UIInGame::Instance->CheckShowTut();
    if (DataManager::UserData()->tutorialStep == FightTutorialStep)
        PostEvent(EventID::OnLoadTutorial);
}

void UiCountDown::Pulse(const Sprite& digit)
{
    // The last digit's fade ends in this very frame, and must not touch the new one.
    tween::Kill(*timeCountDown);
    timeCountDown->SetSprite(digit);
    // The last fade took the image to transparent black, so the colour must be restored or the new
    // digit would stay invisible.
    timeCountDown->color = colors::White;
    timeCountDown->Owner().SetLocalScale(DigitStartScale);
    tween::Scale(timeCountDown->Owner(), 1, DigitLandTime).Eased(Ease::Linear);
    // Half a second of delay and half a second of fade fill exactly one DigitTime.
    tween::Tint(*timeCountDown, colors::Black.WithAlpha(0), DigitFadeTime).Delay(DigitFadeTime);
}

} // namespace liftora
