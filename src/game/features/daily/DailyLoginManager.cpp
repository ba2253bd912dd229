/*
 * Keeps the day's counters in stored preferences and moves them on at launch. Each pause or quit
 * stores the time of leaving, and the next start compares it with the clock to decide whether a
 * new day begins. The daily popups read the day number, the video count and the claims from here,
 * and pass trials through the same stored values.
 */
#include "game/features/daily/DailyLoginManager.h"

#include "game/data/save/DataManager.h"
#include "game/features/treasure/TreasureBoxManager.h"
#include "game/framework/util/Singleton.h"
#include "game/framework/util/Util.h"

namespace liftora {
namespace {

// The day number is part of the key, so a new day starts with unclaimed milestones and nothing has
// to be cleared. Day 12 with milestone 3 gives CLAIMED123; ids stay below 10, so two pairs never
// share a key.
std::string MilestoneKey(int id)
{
    return fmt::format("CLAIMED{}{}", DailyLoginManager::DailyLogin(), id);
}

} // namespace

void DailyLoginManager::Awake()
{
    KeepFirst(Instance, *this);
}

void DailyLoginManager::OnPause(bool paused)
{
    if (!paused)
        return;
    LastTimeClaimReward.Set(Clock::Now().ToString());
    SaveCountdown();
}

void DailyLoginManager::SaveCountdown() const
{
    // At 0 no countdown has run in this launch, and writing it would wipe the stored remainder of
    // a pending trial.
    if (countDownTime > 0)
        RemainBenefitTime.Set(countDownTime);
}

void DailyLoginManager::ResetData()
{
    const DateTime now = Clock::Now();
    if (LastTimeClaimReward().empty())
        LastTimeClaimReward.Set(now.ToString());
    // Leaving at 20:00 and launching at 19:00 the next day is 23 hours, so the day stays. A clock
    // that was set back gives a negative span and also changes nothing.
    if ((now - DateTimeConverter::ToDateTime(LastTimeClaimReward())).Days() <= 0)
        return;

    const Preferences::Batch together(Prefs());
    // Whatever is held: a trial whose values are cleared below would otherwise never end.
    for (const VipType type : {VipType::VipWeek, VipType::VipMonth})
        VipState::SetTrialVip(type, false);
    PrepareTrial(NoTrial, 0);
    IsTrialVipBenefit.Set(false);

    TreasureBoxManager::CurrentAdsDaily.Set(TreasureBoxManager::AdBoxesPerDay);
    TreasureBoxManager::RemainCountdownTime.Set(0);
    TreasureBoxManager::IsFreeTreasureBox.Set(true);

    // Adding in double and then saturating keeps the counter at the largest int instead of
    // overflowing.
    DailyLogin.Set(SaturateToInt(DailyLogin() + 1.0));
    IsClaimReward.Set(false);
    CurrentVideoRewardDone.Set(0);
    LastTimeClaimReward.Set(now.ToString());
}

void DailyLoginManager::CountVideo()
{
    CurrentVideoRewardDone.Set(SaturateToInt(CurrentVideoRewardDone() + 1.0));
}

bool DailyLoginManager::IsMilestoneClaimed(int id)
{
    return Stored<bool>(MilestoneKey(id))();
}

void DailyLoginManager::MarkMilestoneClaimed(int id)
{
    Stored<bool>(MilestoneKey(id)).Set(true);
}

bool DailyLoginManager::HasMilestoneToClaim()
{
    for (int id = 0; id < std::ssize(VideoMilestones); ++id) {
        if (CurrentVideoRewardDone() >= VideoMilestones[id] && !IsMilestoneClaimed(id))
            return true;
    }
    return false;
}

bool DailyLoginManager::IsTrialBlocked(VipType type)
{
    return VipState::IsVipHeld(VipType::VipMonth) || VipState::IsVipHeld(type);
}

void DailyLoginManager::PrepareTrial(VipType type, float seconds)
{
    const Preferences::Batch together(Prefs());
    CurrentVipTrialType.Set(type);
    MaxBenefitTime.Set(seconds);
    RemainBenefitTime.Set(seconds);
}

double DailyReward::Dollars() const
{
    return DataManager::PlayersAsset().SummedIncome() * seconds;
}

} // namespace liftora
