#include "game/services/remoteconfig/FirebaseManager.h"

#include "engine/device/Analytics.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/PushMessaging.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/PlayerPrefSave.h"
#include "game/framework/util/RuntimeHelper.h"
#include "game/framework/util/Singleton.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/RemoteFetch.h"

namespace liftora {
namespace {

constexpr Stored<float> StoredDeltaOffline{
    FirebaseManager::KEY_REMOTE_DELTA_OFFLINE, remote_fetch::DefaultDeltaOffline};
constexpr Stored<int> HasInitialProperties{"KEY_FIRST_LOG_LV_FIGHT"};

void SetProperty(const char* name, auto value)
{
    Service<Analytics>().SetUserProperty(name, fmt::format("{}", value));
}

bool CanReport()
{
    return FirebaseManager::IsAvailable() && DataManager::CurrentPlayer();
}

bool CanReportFirstSteps()
{
    return CanReport() && DataManager::CurrentPlayer()->index == 0;
}

void SetInitialProperties()
{
    if (HasInitialProperties() != 0)
        return;
    for (const char* name : {FirebaseManager::PROPERTY_PLAYER_LEVEL_CAMPAIGN, FirebaseManager::PROPERTY_PLAYER_LEVEL,
             FirebaseManager::PROPERTY_STORY_STEP, FirebaseManager::PROPERTY_USER_STEP})
        SetProperty(name, 0);
    HasInitialProperties.Set(1);
}

/// Runs on a worker thread.
void StartServices(const Analytics::Availability& check)
{
    if (!check.available) {
        Log::Error("[Services] Could not resolve the dependencies: {}", check.status);
        return;
    }
    Service<Analytics>().SetCollectionEnabled(true);
    Service<CrashReporter>().ReportFaultsAsNonFatal();
    FirebaseManager::live->firebaseAvailable = true;
    Log::Info("[Services] Started");

    remote_fetch::Begin();
    Service<PushMessaging>().Subscribe({
        [](const std::string&) { Log::Info("[Services] Received a registration token"); },
        [](const std::string& sender) { Log::Info("[Services] Received a message from {}", sender); },
    });
    RuntimeHelper::RunOnMainThread(SetInitialProperties);
}

} // namespace

void FirebaseManager::Awake()
{
    if (KeepFirst(instance, *this))
        Prefs().LetStandAlone(KEY_SAVE_PLAYTIME); // Written every frame, and it counts no money.
}

void FirebaseManager::Start()
{
    RuntimeHelper::Init();
    remote_fetch::initDefault();
    live->firebaseAvailable = false;
    if (PlayerPrefSave::LastTimeFreeDollar().empty())
        PlayerPrefSave::LastTimeFreeDollar.Set(Clock::Now().ToString());
    Service<Analytics>().CheckDependencies(StartServices);
}

void FirebaseManager::Update()
{
    // After some hours one frame is less than a float can add, so the remainder is carried to the next frame.
    const float before = LifePlayTime();
    uncountedTime += Time::RealDelta();
    const float after = before + uncountedTime;
    uncountedTime -= after - before;
    LifePlayTime.Set(after);
}

void FirebaseManager::OnPause(bool paused)
{
    if (paused)
        LogUserLevel();
}

float FirebaseManager::DeltaOffline()
{
    const float value = StoredDeltaOffline();
    return std::isfinite(value) && value > 0 ? value : StoredDeltaOffline.Default();
}

void FirebaseManager::SetDeltaOffline(float value)
{
    StoredDeltaOffline.Set(value);
}

void FirebaseManager::LogUserLevel()
{
    if (!CanReport())
        return;
    SetProperty(PROPERTY_ADS_INTER, TotalInterAd());
    SetProperty(PROPERTY_ADS_REWARD, TotalRewardAd());
    SetProperty(PROPERTY_PLAY_TIME, SaturateToInt(LifePlayTime()));
    SetProperty(PROPERTY_PLAYER_ID, DataManager::CurrentPlayer()->index);
    SendTrackingLevel();
}

void FirebaseManager::SendTrackingLevel()
{
    if (!CanReport())
        return;
    SetProperty(PROPERTY_PLAYER_LEVEL_CAMPAIGN, DataManager::PlayerLevelCampaign());
    SetProperty(PROPERTY_PLAYER_LEVEL, DataManager::PlayerLevel());
}

void FirebaseManager::LogUserStoryStep(float step)
{
    if (CanReport())
        SetProperty(PROPERTY_STORY_STEP, fmt::format("{:.7g}", step));
}

void FirebaseManager::LogUserStep(int step)
{
    if (CanReportFirstSteps())
        SetProperty(PROPERTY_USER_STEP, step);
}

void FirebaseManager::LogEventStepFtue(int step)
{
    const std::string key = fmt::format("DASKO_FTUE_{}", step);
    const Stored<bool> wasLogged(key);
    if (!CanReportFirstSteps() || wasLogged())
        return;
    GameTracking::LogEvent("user_ftue", "step", step, "time", LifePlayTime() - TimeLastStep());
    wasLogged.Set(true);
    TimeLastStep.Set(LifePlayTime());
}

} // namespace liftora
