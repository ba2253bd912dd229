#include "game/services/remoteconfig/RemoteFetch.h"

#include "game/framework/util/RuntimeHelper.h"
#include "game/services/remoteconfig/FirebaseManager.h"

#include <limits>

namespace liftora::remote_fetch {
namespace {

using Manager = FirebaseManager;

constexpr Stored<bool> OnBanner{Manager::KEY_REMOTE_ON_BANNER, true, Flush::Later};
constexpr Stored<int> InterInterval{Manager::KEY_REMOTE_INTERVAL_INTER, 50, Flush::Later};
constexpr Stored<bool> OpenAdOnStart{Manager::KEY_REMOTE_COLDSTART_OPENADS, true, Flush::Later};
constexpr Stored<int> OpenAdInterval{Manager::KEY_REMOTE_INTERVAL_OPENADS, 30, Flush::Later};
constexpr Stored<int> OfferUnlockLevel{Manager::KEY_REMOTE_EXERCISE_UNLOCK_OFFER, 5, Flush::Later};
constexpr Stored<int> OfferInterval{Manager::KEY_REMOTE_INTERVAL_OFFER, 120, Flush::Later};

RemoteConfig& Remote()
{
    return Service<RemoteConfig>();
}

int WholeNumber(const char* key)
{
    return SaturateToInt(Remote().GetNumber(key));
}

float Factor(const char* key)
{
    constexpr double Largest = std::numeric_limits<float>::max();
    const double value = Remote().GetNumber(key);
    return std::abs(value) <= Largest ? float(value) : std::numeric_limits<float>::infinity();
}

/// The rating popup has no default: it is off unless the service switches it on.
RemoteConfig::Values Defaults()
{
    const LiveServiceValues& live = *Manager::live;
    RemoteConfig::Values defaults{
        {Manager::KEY_REMOTE_ON_BANNER, true},
        {Manager::KEY_REMOTE_INTERVAL_INTER, double(live.timeOutInter)},
        {Manager::KEY_REMOTE_COLDSTART_OPENADS, live.isShowColdStart_OpenAds.load()},
        {Manager::KEY_REMOTE_INTERVAL_OPENADS, double(live.interval_OpenAds)},
        {Manager::KEY_REMOTE_LEVEL_UNLOCK_INTER, double(live.levelUnlockInter)},
        {Manager::KEY_REMOTE_INTERVAL_OFFER, double(live.intervalOffer)},
        {Manager::KEY_REMOTE_EXERCISE_UNLOCK_OFFER, double(live.levelUnlockOffer)},
        {Manager::KEY_REMOTE_POPUP_UNLOCK_EXERCISE, true},
        {Manager::KEY_REMOTE_DELTA_OFFLINE, double(DefaultDeltaOffline)},
        {Manager::KEY_REMOTE_NEW_LOGIC_IDLE_INCOME, true},
        {Manager::KEY_REMOTE_POPUP_QUIZ, true},
        {Manager::KEY_DELTA_REWARD_LEADER_BOARD, double(Manager::DeltaRewardLeaderBoard.Default())},
    };
    ButtonOnScreenConfig::AddDefaults(defaults);
    BoosterConfig::AddDefaults(defaults);
    StoryTellingConfig::AddDefaults(defaults);
    return defaults;
}

void CacheMainGroup()
{
    const LiveServiceValues& live = *Manager::live;
    OnBanner.Set(Remote().GetBool(OnBanner.Key()));
    InterInterval.Set(live.timeOutInter);
    OpenAdOnStart.Set(live.isShowColdStart_OpenAds);
    OpenAdInterval.Set(live.interval_OpenAds);
    Manager::LevelUnlockInter.Set(live.levelUnlockInter);
    OfferUnlockLevel.Set(live.levelUnlockOffer);
    OfferInterval.Set(live.intervalOffer);

    Manager::SetDeltaOffline(Factor(Manager::KEY_REMOTE_DELTA_OFFLINE));
    for (const Stored<bool>& toggle : {Manager::RemotePopupUnlockExercise, Manager::RemoteNewLogicIdleIncome,
             Manager::RemotePopupQuiz, Manager::RemotePopupRate})
        toggle.Set(Remote().GetBool(toggle.Key()));
    Manager::DeltaRewardLeaderBoard.Set(Factor(Manager::KEY_DELTA_REWARD_LEADER_BOARD));
}

void ReadActivatedValues()
{
    LiveServiceValues& live = *Manager::live;
    live.timeOutInter = WholeNumber(Manager::KEY_REMOTE_INTERVAL_INTER);
    live.levelUnlockInter = WholeNumber(Manager::KEY_REMOTE_LEVEL_UNLOCK_INTER);
    live.intervalOffer = WholeNumber(Manager::KEY_REMOTE_INTERVAL_OFFER);
    live.levelUnlockOffer = WholeNumber(Manager::KEY_REMOTE_EXERCISE_UNLOCK_OFFER);

    RuntimeHelper::RunOnMainThread([] { ButtonOnScreenConfig::Cache(Remote()); });
    RuntimeHelper::RunOnMainThread([] { BoosterConfig::Cache(Remote()); });
    RuntimeHelper::RunOnMainThread([] { StoryTellingConfig::Cache(Remote()); });
    if (Remote().GetBool(Manager::KEY_REMOTE_ON_BANNER))
        RuntimeHelper::RunOnMainThread([] { (*Manager::fetchDataComplete)(); });

    live.isShowColdStart_OpenAds = Remote().GetBool(Manager::KEY_REMOTE_COLDSTART_OPENADS);
    live.interval_OpenAds = WholeNumber(Manager::KEY_REMOTE_INTERVAL_OPENADS);
    RuntimeHelper::RunOnMainThread(CacheMainGroup);
}

void OnFetched(RemoteConfig::Outcome outcome)
{
    if (outcome == RemoteConfig::Outcome::Canceled)
        Log::Info("Fetch canceled.");
    else if (outcome == RemoteConfig::Outcome::Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    const RemoteConfig::FetchInfo info = Remote().LastFetch();
    if (info.status == RemoteConfig::Status::Success)
        Remote().Activate(ReadActivatedValues);
    else if (info.status == RemoteConfig::Status::Pending)
        Log::Info("Latest Fetch call still pending.");
    else if (info.failure == RemoteConfig::Failure::Throttled)
        Log::Info("Fetch throttled until {}", info.throttledUntil.ToString());
    else if (info.failure == RemoteConfig::Failure::Unknown)
        Log::Info("Fetch failed for unknown reason");
}

} // namespace

void initDefault()
{
    LiveServiceValues& live = *Manager::live;
    live.timeOutInter = InterInterval();
    live.isShowColdStart_OpenAds = OpenAdOnStart();
    live.interval_OpenAds = OpenAdInterval();
    live.levelUnlockOffer = OfferUnlockLevel();
    live.intervalOffer = OfferInterval();
}

void Begin()
{
    Remote().SetDefaults(Defaults(), [] { Remote().Fetch(TimeSpan{}, OnFetched); });
}

} // namespace liftora::remote_fetch
