/*
 * Checks how fetched remote values replace the defaults, survive later launches and reach
 * listeners, and what analytics writes and counts. Most tests build a stage with the save and the
 * services' manager, run ten frames for the fetch, and then read the settings, the captured events
 * or the files in the data folder. Remote values and event counts both live in the preferences,
 * which is why a test may look there directly.
 */
#include "support/Gym.h"

#include "engine/device/Executor.h"
#include "engine/storage/Files.h"
#include "game/data/save/DataManager.h"
#include "game/services/analytics/GameTracking.h"
#include "game/services/remoteconfig/FirebaseManager.h"
#include "providers/telemetry/FileRemoteConfig.h"
#include "providers/telemetry/JsonLinesFile.h"

#include <nlohmann/json.hpp>

namespace liftora {
namespace {

/// The save and the services' manager, once the fetch is over.
Driver WithServices(DriverOptions options = {})
{
    Driver stage = DataStage(std::move(options));
    Scenes::Create("Services").Add<FirebaseManager>();
    stage.Frames(10);
    return stage;
}

bool FileHolds(const Driver& stage, const char* file, std::string_view text)
{
    // A file that does not exist reads as empty, so the answer is false and not an exception.
    return ReadFile(stage.DataFolder() + "/" + file).value_or("").find(text) != std::string::npos;
}

TEST(RemoteValues, AServiceThatDefinesNothingLeavesTheRemoteDefaults)
{
    Driver stage = WithServices({.prepare = [](Application& application) {
        // A remote config made from an empty list defines no value, so what is read below are the
        // defaults.
        application.Provide<RemoteConfig>(std::make_shared<FileRemoteConfig>(std::vector<std::string>()));
    }});
    EXPECT_EQ(FirebaseManager::LevelUnlockInter(), 0);
    EXPECT_FALSE(FirebaseManager::RemotePopupRate());
    EXPECT_EQ(ButtonOnScreenConfig::LevelVipDialogAppear(), 9);
    EXPECT_EQ(ButtonOnScreenConfig::LevelVip2DialogAppear(), 4);
    EXPECT_EQ(stage.Prefs().GetInt("time_booster_fly"), 20);
    EXPECT_EQ(stage.Prefs().GetInt("inter_interval"), 50);
}

TEST(RemoteValues, AreCutToWholeNumbersAndFallBackWhenUnusable)
{
    // Each value is bad in its own way: 8.7 is cut to 8, 1e99 still gives a large interval, and a
    // text, a number for a switch, a switch for a number and a zero offline delta each leave the
    // default.
    Driver stage = WithServices({.remoteJson = R"({"bt_equip_unlock_level": 8.7, "inter_interval": 1e99,
        "bt_quest_unlock_level": "soon", "ONOff_Comic": 0, "offer_interval": true, "KEY_REMOTE_DELTA_OFFLINE": 0})"});
    EXPECT_EQ(ButtonOnScreenConfig::LevelUnlockEquip(), 8);
    EXPECT_GT(FirebaseManager::live->timeOutInter, 1'000'000);
    EXPECT_EQ(ButtonOnScreenConfig::LevelUnlockDailyQuest(), 5);
    EXPECT_TRUE(StoryTellingConfig::isOnComic());
    EXPECT_EQ(FirebaseManager::live->intervalOffer, 120);
    EXPECT_EQ(FirebaseManager::DeltaOffline(), 4);
    // The setter keeps the last good value, so the 4 from above must survive all three.
    for (const float unusable : {-1.0f, INFINITY, NAN}) {
        FirebaseManager::SetDeltaOffline(unusable);
        EXPECT_EQ(FirebaseManager::DeltaOffline(), 4);
    }
}

TEST(RemoteValues, OutlastLaunchesWhoseFetchFails)
{
    const TemporaryFolder data;
    // The driver is a temporary and ends with this statement, so the launches below can know 7 and
    // false only from the shared data folder.
    WithServices({.dataFolder = data.Path(), .remoteJson = R"({"inter_interval": 7, "ONOff_Comic": false})"});
    // One fetch gets an answer that cannot be parsed, the other has no service to ask.
    for (DriverOptions options :
        {DriverOptions{.remoteJson = "not JSON"}, DriverOptions{.providers{.offline = true}}}) {
        options.dataFolder = data.Path();
        Driver stage = WithServices(options);
        EXPECT_EQ(FirebaseManager::live->timeOutInter, 7);
        EXPECT_FALSE(StoryTellingConfig::isOnComic());
    }
    EXPECT_TRUE(WasLogged("Fetch failed for unknown reason"));
}

TEST(RemoteValues, CrossFromARealWorkerAndAnnounceThemselvesOnlyWithTheBannerOn)
{
    for (const bool banner : {true, false}) {
        Driver stage = DataStage(
            {.remoteJson = fmt::format(R"({{"on_banner": {}, "time_booster_fly": 3}})", banner), .threaded = true});
        int heardWithFlyTime = 0;
        auto& manager = Scenes::Create("Services").Add<FirebaseManager>();
        // The listener reads a fetched value at the moment it is called, so hearing 3 shows that
        // the values were in place before the announcement.
        FirebaseManager::fetchDataComplete->Add(
            &manager, [&] { heardWithFlyTime = BoosterConfig::TimeMovePathItemAds(); });
        for (int frame = 0; frame < 50; ++frame) {
            stage.Frames(1);
            // Reads a setting on the main thread while the worker may be fetching, so the two run
            // side by side.
            GameTracking::LogEvent("meanwhile", "interval", FirebaseManager::live->timeOutInter.load());
        }
        Service<Executor>().WaitUntilIdle();
        stage.Frames(2);
        // The stored switch shows that the fetch came through in both rounds; without it, the 0
        // heard with the banner off could mean that nothing had arrived.
        EXPECT_TRUE(stage.Prefs().Has("on_banner"));
        EXPECT_EQ(heardWithFlyTime, banner ? 3 : 0);
    }
}

TEST(Analytics, CountsEachEventAndSendsTheCountOnlyWithParameters)
{
    Driver stage = WithServices();
    GameTracking::LogEventCoinEarn("Quiz", 5);
    GameTracking::LogEventCoinEarn("Offline", 7);
    GameTracking::LogEventAdsInterRequestReady();
    const auto events = stage.TakeEvents();
    ASSERT_EQ(events.size(), 3u);
    // The second coin_earn carries count 2 although its position differs: the count belongs to the
    // event's name, not to its parameters.
    EXPECT_EQ(events[1],
        (AnalyticsEvent{"coin_earn", {{"position", "Offline"}, {"value", 7.0}, {"count", std::int64_t(2)}}}));
    EXPECT_EQ(events[2], (AnalyticsEvent{"Inter_Request_ready", {}}));
    // An event without parameters is sent bare, but its count is still kept.
    EXPECT_EQ(stage.Prefs().GetInt("TOVRAK_Inter_Request_ready"), 1);
}

TEST(Analytics, WithoutTheServiceOnlyThePlayTimeCounts)
{
    Driver stage = WithServices({.prefs = {{"PLAYTIME", 600'000.0f}}, .providers{.offline = true}});
    GameTracking::LogEventCoinEarn("Quiz", 5);
    FirebaseManager::LogEventStepFtue(1);
    stage.Wait(10);
    EXPECT_TRUE(stage.TakeEvents().empty());
    EXPECT_FALSE(stage.Prefs().Has("TOVRAK_coin_earn") || stage.Prefs().Has("DASKO_FTUE_1"));
    // Near 600,000 a float moves in steps of 0.0625, so a frame of 1/60 second, about 0.0167,
    // would be rounded away if it were added straight to it.
    EXPECT_NEAR(FirebaseManager::LifePlayTime(), 600'010, 0.5) << "though a frame is less than a float can add to it";
}

TEST(Analytics, LogsAFirstRunStepOnceAndOnlyForTheFirstCustomer)
{
    Driver stage = WithServices();
    DataManager::ChangePlayer("player_1");
    FirebaseManager::LogEventStepFtue(5);
    EXPECT_TRUE(stage.TakeEvents().empty());
    // The step logged for player_1 must not be marked as done, or the first customer's would be
    // missing here.
    DataManager::ChangePlayer("player_0");
    FirebaseManager::LogEventStepFtue(5);
    FirebaseManager::LogEventStepFtue(5);
    EXPECT_EQ(stage.TakeEvents("user_ftue").size(), 1u);
}

TEST(Analytics, KeepsPropertiesAtAPauseAndFaultsAsTheyHappen)
{
    Driver stage = WithServices(SavedAt({.customer = 1, .level = 4, .lvBoss = 1}));
    stage.Away(1);
    EXPECT_TRUE(FileHolds(stage, "properties.jsonl", R"("fight_level","value":"6")"));
    EXPECT_TRUE(FileHolds(stage, "properties.jsonl", R"("player_level","value":"19")"));

    // The fault is provoked on purpose, so it is announced first. No pause follows it: the line
    // must be in the file at once.
    ExpectFaults(1);
    Log::Fault("a broken wire");
    EXPECT_TRUE(FileHolds(stage, "crashes.jsonl", "a broken wire"));
}

TEST(JsonLinesFile, StaysWithinItsCapAndKeepsTheNewestLines)
{
    Driver stage = EmptyStage();
    JsonLinesFile file(stage.DataFolder(), "log", 200);
    // Fifty lines of 10 bytes or more are at least 500 bytes, more than two files of 200 can hold,
    // so the oldest must be dropped. Both files must exist, as their contents are read without a
    // check.
    for (int line = 0; line < 50; ++line)
        file.Append({{"line", line}});
    for (const char* name : {"/log", "/log.1"})
        EXPECT_LE(ReadFile(stage.DataFolder() + name)->size(), 200u);
    EXPECT_TRUE(FileHolds(stage, "log", R"("line":49)"));
}

} // namespace
} // namespace liftora
