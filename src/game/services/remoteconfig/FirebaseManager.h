#pragma once

#include "game/services/remoteconfig/RemoteValues.h"

#include <atomic>

namespace liftora {

/// What the worker thread writes while the main thread may be reading. Times are seconds.
struct LiveServiceValues {
    std::atomic<bool> firebaseAvailable = false;
    std::atomic<int> timeOutInter = 50; ///< Between interstitial ads.
    std::atomic<int> levelUnlockInter = 0; ///< As last fetched; the game reads `LevelUnlockInter`.
    std::atomic<int> intervalOffer = 120;
    std::atomic<int> levelUnlockOffer = 5;
    std::atomic<bool> isShowColdStart_OpenAds = true;
    std::atomic<int> interval_OpenAds = 30;
};

/// Starts the analytics, crash-report, messaging and remote-value services, fetches the remote values once a launch,
/// counts the play time and sets the user properties. It lives for the whole run.
class FirebaseManager : public Component {
public:
    using ButtonOnScreenConfig = liftora::ButtonOnScreenConfig;
    using BoosterConfig = liftora::BoosterConfig;
    using StoryTellingConfig = liftora::StoryTellingConfig;

    static constexpr const char* KEY_REMOTE_ON_BANNER = "on_banner";
    static constexpr const char* KEY_REMOTE_INTERVAL_INTER = "inter_interval";
    static constexpr const char* KEY_REMOTE_COLDSTART_OPENADS = "openAds_ShowOnStart";
    static constexpr const char* KEY_REMOTE_INTERVAL_OPENADS = "openAds_interval";
    static constexpr const char* KEY_REMOTE_LEVEL_UNLOCK_INTER = "inter_unlock_level";
    static constexpr const char* KEY_REMOTE_INTERVAL_OFFER = "offer_interval";
    static constexpr const char* KEY_REMOTE_EXERCISE_UNLOCK_OFFER = "offer_unlock_exercise";
    static constexpr const char* KEY_REMOTE_POPUP_UNLOCK_EXERCISE = "KEY_REMOTE_POPUP_UNLOCK_EXERCISE";
    static constexpr const char* KEY_REMOTE_DELTA_OFFLINE = "KEY_REMOTE_DELTA_OFFLINE";
    static constexpr const char* KEY_REMOTE_NEW_LOGIC_IDLE_INCOME = "KEY_REMOTE_NEW_LOGIC_IDLE_INCOME";
    static constexpr const char* KEY_REMOTE_POPUP_QUIZ = "KEY_REMOTE_POPUP_QUIZ";
    static constexpr const char* KEY_DELTA_REWARD_LEADER_BOARD = "KEY_DELTA_REWARD_LEADER_BOARD";
    static constexpr const char* KEY_REMOTE_POPUP_RATE = "KEY_REMOTE_POPUP_RATE";

    static constexpr const char* PROPERTY_ADS_INTER = "ads_inter";
    static constexpr const char* PROPERTY_ADS_REWARD = "ads_reward";
    static constexpr const char* PROPERTY_PLAY_TIME = "play_time";
    static constexpr const char* PROPERTY_PLAYER_ID = "player_id";
    static constexpr const char* PROPERTY_PLAYER_LEVEL = "player_level";
    static constexpr const char* PROPERTY_PLAYER_LEVEL_CAMPAIGN = "fight_level";
    static constexpr const char* PROPERTY_STORY_STEP = "PROPERTY_STORY_STEP";
    static constexpr const char* PROPERTY_USER_STEP = "PROPERTY_USER_STEP";

    static constexpr const char* KEY_SAVE_PLAYTIME = "PLAYTIME";
    static constexpr const char* KEY_SAVE_TOTAL_INTER_ADS = "KEY_ADS_INTER_TOTAL";
    static constexpr const char* KEY_SAVE_TOTAL_REWARD_ADS = "KEY_ADS_REWARD_TOTAL";

    static inline Ref<FirebaseManager> instance;
    static inline PerRun<LiveServiceValues> live;
    /// Raised on the main thread after a fetch, if the banner is switched on.
    static inline PerRun<Signal<>> fetchDataComplete;

    // Remote values
    static constexpr Stored<int> LevelUnlockInter{KEY_REMOTE_LEVEL_UNLOCK_INTER, 2, Flush::Later};
    static constexpr Stored<bool> RemotePopupUnlockExercise{KEY_REMOTE_POPUP_UNLOCK_EXERCISE, true};
    /// Income goes through the dollar register.
    static constexpr Stored<bool> RemoteNewLogicIdleIncome{KEY_REMOTE_NEW_LOGIC_IDLE_INCOME, true};
    static constexpr Stored<bool> RemotePopupQuiz{KEY_REMOTE_POPUP_QUIZ, true};
    static constexpr Stored<bool> RemotePopupRate{KEY_REMOTE_POPUP_RATE, true};
    static constexpr Stored<float> DeltaRewardLeaderBoard{KEY_DELTA_REWARD_LEADER_BOARD, 10000};
    /// What offline earnings are divided by; always a positive, finite number.
    static float DeltaOffline();
    static void SetDeltaOffline(float value);

    /// Seconds of real time since installation.
    static constexpr Stored<float> LifePlayTime{KEY_SAVE_PLAYTIME};
    /// The play time at the last first-run step.
    static constexpr Stored<float> TimeLastStep{"LAST_FTUE_TIME"};
    static constexpr Stored<int> TotalInterAd{KEY_SAVE_TOTAL_INTER_ADS};
    static constexpr Stored<int> TotalRewardAd{KEY_SAVE_TOTAL_REWARD_ADS};

    static bool IsAvailable() { return live->firebaseAvailable; }

    // Each of these does nothing without the service or a current customer.
    static void LogUserLevel();
    static void SendTrackingLevel();
    static void LogUserStoryStep(float step);
    /// Only while the first customer is current, like the next.
    static void LogUserStep(int step);
    /// Once for each step.
    static void LogEventStepFtue(int step);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override { LogUserLevel(); }

    float uncountedTime = 0; ///< What rounding has so far kept out of the play time.
};

} // namespace liftora
