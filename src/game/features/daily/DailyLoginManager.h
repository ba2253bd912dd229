#pragma once

#include "game/Engine.h"
#include "game/features/offers/VipState.h"
#include "game/framework/util/Stored.h"

#include <array>

namespace liftora {

/// Owns the daily counters and the values of the VIP trial, and starts a new day at a launch that comes at least 24
/// hours after the player last left. It lives for the whole run.
class DailyLoginManager : public Component {
public:
    static constexpr VipType NoTrial = VipType(-1);
    /// The rewarded videos that each row of the daily-video popup takes.
    static constexpr std::array<int, 4> VideoMilestones{1, 3, 5, 10};

    static inline Ref<DailyLoginManager> Instance;

    static constexpr Stored<int> DailyLogin{"KEY_DAILY_LOGIN", 1};
    /// The local time of the last pause, quit or new day.
    static constexpr Stored<std::string> LastTimeClaimReward{"KEY_LAST_TIME_CLAIM_REWARD"};
    /// Today's login reward was taken.
    static constexpr Stored<bool> IsClaimReward{"KEY_IS_CLAIM_REWARDKEY_DAILY_LOGIN"};
    /// Rewarded videos watched today, anywhere.
    static constexpr Stored<int> CurrentVideoRewardDone{"KEY_CURRENT_VIDEO_REWARD_DONE"};
    /// The daily-video tip was dismissed.
    static constexpr Stored<bool> IsShowTutDone{"KEY_IS_SHOW_TUT_DONE"};
    /// The rating popup was answered. Its key is empty in every existing save.
    static constexpr Stored<bool> IsShowRateDone{""};

    // The trial that is pending or running. Times are seconds.
    static constexpr Stored<float> MaxBenefitTime{"KEY_MAX_BENEFIT_TIME"};
    static constexpr Stored<float> RemainBenefitTime{"KEY_REMAIN_BENEFIT_TIME"};
    static constexpr Stored<VipType> CurrentVipTrialType{"KEY_CURRENT_VIP_TRIAL_TYPE", NoTrial};
    static constexpr Stored<bool> IsTrialVipBenefit{"KEY_IS_TRIAL_VIP_BENEFIT"};

    float countDownTime = 0; ///< What is left of the running trial.
    bool isDailyVideoReward = false; ///< The next countdown starts from the trial's full length.

    /// Counts a rewarded video, or a reward that a VIP got without one.
    static void CountVideo();
    static bool IsMilestoneClaimed(int id);
    static void MarkMilestoneClaimed(int id);
    /// Whether a milestone has been reached today and not claimed.
    static bool HasMilestoneToClaim();

    /// Whether a VIP that is held makes a trial of this type pointless: the month pack covers both.
    static bool IsTrialBlocked(VipType type);
    /// Stores a trial as pending.
    static void PrepareTrial(VipType type, float seconds);

    void ResetData();
    /// Stores what is left of a running trial.
    void SaveCountdown() const;

private:
    void Awake() override;
    void Start() override { ResetData(); }
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }
};

/// What a login day or a video milestone pays: so many seconds of a trial or, where there is none or it would be
/// pointless, the customers' summed income for as many ticks.
struct DailyReward {
    int seconds = 0;
    VipType trial = DailyLoginManager::NoTrial;

    bool IsTrial() const { return trial != DailyLoginManager::NoTrial && !DailyLoginManager::IsTrialBlocked(trial); }
    double Dollars() const;
};

} // namespace liftora
