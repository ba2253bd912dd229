/*
 * Runs a VIP trial from its stored type and times. StartTrial stores a new trial and asks the main
 * UI to show the countdown; the countdown routine then switches the VIP on, lowers the remaining
 * time every frame and finally switches it off and clears the stored values. The remaining time
 * lives in DailyLoginManager, so it outlasts this widget and can be stored on a pause.
 */
#include "game/features/daily/UIVipBenefit.h"

#include "game/data/save/PlayerPrefSave.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/main/GameUIManager.h"
#include "game/features/main/UIMainScreen.h"
#include "game/features/offers/PopupIAP.h"
#include "game/framework/ui/SafeArea.h"
#include "game/gym/boosters/UiRewardAdsMoney_v2.h"

namespace liftora {

using Daily = DailyLoginManager;

void UIVipBenefit::StartTrial(VipType type, float seconds)
{
    Daily::PrepareTrial(type, seconds);
    // Tells Begin to take the full length. Without it, a 600-second trial started while an old one
    // had 100 seconds left would run for only those 100.
    Daily::Instance->isDailyVideoReward = true;
    // Now, since the widget cannot run while the room is being revealed.
    Daily::IsTrialVipBenefit.Set(true);
    GameUIManager::Instance->ActiveVipBenefitCountdown();
}

void UIVipBenefit::StartCountdownBenefit()
{
    if (!Daily::Instance) {
        SetActive(false);
        return;
    }
    // Two routines would both subtract from the shared time and make the trial run out twice as
    // fast.
    countdown.Stop();
    countdown = StartRoutine(CountDown(Daily::CurrentVipTrialType()));
}

void UIVipBenefit::OnDisable()
{
    // The routine lowers only the value in memory, so the remainder is stored here for a later
    // launch.
    if (Daily::Instance)
        Daily::Instance->SaveCountdown();
}

Routine UIVipBenefit::CountDown(VipType type)
{
    Begin(type);
    while (Daily::Instance->countDownTime > 0) {
        ShowTime(Daily::Instance->countDownTime);
        co_await NextFrame();
        // Held at 0 so that the last frame cannot leave a negative remainder, which Begin would
        // not recognise as finished.
        Daily::Instance->countDownTime = std::max(Daily::Instance->countDownTime - Time::RealDelta(), 0.0f);
    }
    End(type);
}

void UIVipBenefit::Begin(VipType type)
{
    Daily& daily = *Daily::Instance;
    Daily::IsTrialVipBenefit.Set(true);
    // A trial that has run in this launch goes on where it stopped; one from an earlier launch, from what was stored.
    if (std::exchange(daily.isDailyVideoReward, false))
        daily.countDownTime = Daily::MaxBenefitTime();
    else if (daily.countDownTime == 0)
        daily.countDownTime = Daily::RemainBenefitTime();

    // A stored type of NoTrial matches neither pack, so no VIP is switched on for it.
    if (type == VipType::VipWeek || type == VipType::VipMonth) {
        const bool isWeek = type == VipType::VipWeek;
        iconVipImg->SetSprite(isWeek ? vipWeekSprite : vipMonthSprite);
        iconBgImg->SetSprite(isWeek ? vipWeekBgSprite : vipMonthBgSprite);
        VipState::SetTrialVip(type, true);
        UiRewardAdsMoney_v2::Instance->UpdateVipEff(isWeek);
        UIMainScreen::Instance->SpawnBoyPt();
    }
    if (!PlayerPrefSave::IsGoldMembership())
        PopupIAP::RemoveBanner();
}

void UIVipBenefit::ShowTime(float secondsLeft)
{
    // With 150 of 600 seconds left the bar is a quarter full.
    fillImg->fillAmount = Clamp01(secondsLeft / Daily::MaxBenefitTime());
    // Fractions are dropped: 125.7 seconds become 125 and show as 02 : 05.
    const int whole = SaturateToInt(secondsLeft);
    timeTxt->SetText(fmt::format("{:02} : {:02}", whole / 60, whole % 60));
}

void UIVipBenefit::End(VipType type)
{
    // Has to be 0 before the widget is hidden below, or OnDisable would store a remainder for a
    // trial that is over. It also lets the next Begin read a stored time.
    Daily::Instance->countDownTime = 0;
    {
        const Preferences::Batch together(Prefs());
        VipState::SetTrialVip(type, false);
        Daily::RemainBenefitTime.Set(0);
        Daily::CurrentVipTrialType.Set(Daily::NoTrial);
        Daily::IsTrialVipBenefit.Set(false);
    }
    UIMainScreen::Instance->DeActivePt();
    // Checked after the trial is switched off, so that only a VIP held for another reason keeps
    // the effect.
    if (!VipState::IsAnyVipHeld())
        UiRewardAdsMoney_v2::Instance->UpdateVipEff(false);
    SafeArea::Current->ShowBannerView();
    UIMainScreen::Instance->ValidateSpecialSlot();
    SetActive(false);
}

} // namespace liftora
