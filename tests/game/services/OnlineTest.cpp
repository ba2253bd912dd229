/*
 * Runs the leaderboard scene against an in-process backend and checks logins, uploads and reads by
 * the requests that cross the line. The fixture puts an OnlineClient over a recording transport
 * into each launch, and that transport can replace an answer or hold one up. The transport belongs
 * to the fixture, so its record and its accounts outlast a relaunch; tests clear the record before
 * they count. Callers' results arrive through two counting actions, and frames must run before an
 * answer can be expected.
 */
#include "game/data/assets/PlayerData.h"
#include "game/data/save/UseProfile.h"
#include "game/features/leaderboard/LeaderBoardManager.h"
#include "game/services/online/GConnection.h"
#include "game/services/online/LoginController.h"
#include "providers/online/LocalTransport.h"
#include "providers/online/OnlineClient.h"
#include "scenes/leaderboard/LeaderboardScreens.h"
#include "support/Testing.h"

#include <semaphore>

namespace liftora {
namespace {

using Manager = LeaderBoardManager;

/// A real backend behind a line that can be watched and tampered with.
struct Line : protocol::Transport {
    // Handles a request in a fixed order: it may block first, then it is recorded, then answered.
    // A garbled answer never reaches the backend, so what such a request asked for is not stored,
    // though Count still sees it.
    protocol::Response Send(const protocol::Request& request) override
    {
        // The exchange makes the hang last for one request: the flag is cleared as it is read, so
        // later requests pass while this one waits for the semaphore.
        if (hangs.exchange(false))
            released.acquire();
        requests.push_back(request);
        return garbled ? *garbled : backend.Send(request);
    }

    // Counts requests as sent, whether or not they were answered well. The list has no lock, so
    // read it when no Send can be running.
    int Count(std::string_view operation) const
    {
        return int(std::ranges::count(requests, operation, &protocol::Request::operation));
    }

    SystemClock clock;
    LocalTransport backend{"", clock};
    std::vector<protocol::Request> requests;
    // While set, it answers every request; reset it to let the backend speak again.
    std::optional<protocol::Response> garbled;
    std::atomic<bool> hangs = false;
    std::binary_semaphore released{0};
};

struct Online : testing::Test {
    Driver Launch(DriverOptions options = {})
    {
        // The test's own prepare runs first and the online service is provided after it, so every
        // launch of this driver talks through the same line.
        options.prepare = [this, before = std::move(options.prepare)](Application& application) {
            if (before)
                before(application);
            application.Provide<OnlineService>(std::make_shared<OnlineClient>(line));
        };
        options.launch = [](Application& application) {
            Scenes::Register("Online", AddLeaderBoardManager);
            application.Launch("Online");
        };
        Driver game(std::move(options));
        game.Frames(5);
        return game;
    }

    std::shared_ptr<Line> line = std::make_shared<Line>();
    int successes = 0, failures = 0;
    // The actions capture the fixture and count calls, so a test can tell one call from two as
    // well as success from failure.
    Action succeed = Action::Unowned([this] { ++successes; });
    Action fail = Action::Unowned([this] { ++failures; });
};

TEST_F(Online, TheFirstLoginNamesThePlayerAndLaterOnesRefreshWeeklyInAnyZone)
{
    // Seven whole days of local time, probed a few hours either side, far east and far west of Greenwich.
    for (const double zoneHours : {12.0, -11.0}) {
        SCOPED_TRACE(zoneHours);
        line->requests.clear();
        DriverOptions options;
        options.zoneOffset = TimeSpan::FromHours(zoneHours);
        Driver game = Launch(options);
        const std::string id = UseProfile::PlayFabId();
        // The default name takes the last five characters of the id in reverse, which is what the
        // reverse iterators build. An id that is too short is filled up with zeros, as AB gives
        // BA000.
        EXPECT_EQ(UseProfile::PlayerName(), "PLAYER_" + std::string(id.rbegin(), id.rbegin() + 5));
        EXPECT_EQ(LoginController::GetLastFiveCharOfId("AB"), "BA000");
        EXPECT_FALSE(WasLogged(GUtils::GetDeviceId()));
        UseProfile::SetPlayerName("Typed");

        // The days add up from the last refresh. After 6.9 days there is still the one from the
        // first login; 0.2 more make 7.1 and bring the second; another 6.9 count from that one and
        // bring none.
        for (const auto& [days, refreshes] : {std::pair(6.9, 1), std::pair(0.2, 2), std::pair(6.9, 2)}) {
            game.Relaunch(days * 86'400);
            game.Frames(5);
            EXPECT_EQ(UseProfile::PlayFabId(), id);
            EXPECT_EQ(UseProfile::PlayerName(), "Typed");
            EXPECT_TRUE(LoginController::isSyncingData());
            EXPECT_EQ(line->Count("set-avatar-url"), refreshes) << days;
        }
    }
}

/// The virtual clock in a zone whose clocks change, as they do for summer time, three days after the launch.
struct ChangingZone final : Clock {
    DateTime Utc() const override { return utc->Utc(); }
    TimeSpan ZoneOffset(DateTime at) const override { return at < changesAt ? before : after; }

    const Clock* utc = nullptr;
    DateTime changesAt;
    TimeSpan before, after;
};

TEST_F(Online, TheWeeklyRefreshCountsDaysOfLocalTimeAcrossAChangeOfClocks)
{
    struct Case {
        double zoneBefore, zoneAfter; ///< Hours.
        double hoursLater; ///< Of UTC.
        int refreshes;
    };
    // Seven days less half an hour of UTC are seven days and half an hour of local time once the clocks go forward;
    // seven days and half an hour of UTC are not seven days of local time once they go back.
    for (const Case& each : {Case{1, 2, 7 * 24 - 0.5, 2}, Case{2, 1, 7 * 24 + 0.5, 1}}) {
        SCOPED_TRACE(fmt::format("{} to {}", each.zoneBefore, each.zoneAfter));
        line->requests.clear();
        const auto clock = std::make_shared<ChangingZone>();
        clock->before = TimeSpan::FromHours(each.zoneBefore);
        clock->after = TimeSpan::FromHours(each.zoneAfter);
        DriverOptions options;
        options.prepare = [clock](Application& application) {
            // A later launch finds the clock already wrapped and provides the same object.
            // Wrapping again would also set changesAt three days after the relaunch, and the
            // change would move away from the time under test.
            if (clock->utc)
                return application.Provide<Clock>(clock);
            clock->utc = static_cast<const Clock*>(application.RequireService(typeid(Clock)));
            clock->changesAt = clock->utc->Utc() + TimeSpan::FromHours(3 * 24);
            application.Provide<Clock>(clock);
        };
        Driver game = Launch(options);
        ASSERT_EQ(line->Count("set-avatar-url"), 1);
        game.Relaunch(each.hoursLater * 3600);
        game.Frames(5);
        EXPECT_EQ(line->Count("set-avatar-url"), each.refreshes);
    }
}

TEST_F(Online, ThePublicRecordNeverShowsTheIdThatLogsIn)
{
    Driver game = Launch({.prefs = {{"linked_id", std::string("link-of-the-player")}}});
    Manager::Instance->leaderBoardData.SaveData(nullptr, nullptr, false, true);
    game.Frames(5);
    // Without this count the loop below could pass with no record sent at all.
    ASSERT_EQ(line->Count("set-record"), 1);
    for (const protocol::Request& request : line->requests) {
        const bool hasId = request.body.find("link-of-the-player") != std::string::npos;
        // The comparison works both ways: the login must carry the id, and every other request
        // must lack it.
        EXPECT_EQ(hasId, request.operation == "login-with-id") << request.operation;
    }
}

TEST_F(Online, CallersShareOneAttemptAndHearOfItOnce)
{
    // The failing answer is in place before the launch, so the scene's own login fails too and the
    // two callers start without one.
    line->garbled = {500, ""};
    Driver game = Launch();
    const auto twoCallers = [&] {
        line->requests.clear();
        Manager::Instance->loginController->ReLoginPlayFab(succeed, fail);
        Manager::Instance->loginController->ReLoginPlayFab(succeed, fail);
        game.Frames(5);
        EXPECT_EQ(line->Count("login-with-id"), 1);
    };
    twoCallers();
    EXPECT_EQ(std::pair(successes, failures), std::pair(0, 2));
    line->garbled.reset();
    twoCallers();
    // The successes rise by two and the failures stay at two, so the callers of the failed attempt
    // are not told again.
    EXPECT_EQ(std::pair(successes, failures), std::pair(2, 2));
}

TEST_F(Online, NonsenseChangesNothingAndTheTotalIsPushedAgainLater)
{
    Driver game = Launch();
    const protocol::Response nonsense[] = {{200, "<html>"}, {200, "[]"}, {200, R"({"version":-5,"entries":[]})"},
        {200, R"({"version":9,"entries":[{"position":"first"}]})"}, {503, R"({"code":77})"}};
    for (const protocol::Response& response : nonsense) {
        line->garbled = response;
        Manager::Instance->totalDollarEarnedThisSession += 10.5;
        game.Away(1);
        // The version is asked for as well, so the nonsense also meets the code that reads a
        // board's version.
        GConnection::GetVersionLeaderBoard("WEEKLY CASH EARN", {Manager::Instance.Get(), &Manager::GetVersion});
        game.Frames(5);
    }
    // Five rounds of 10.5 make 52.5: earnings are kept although each push was answered with
    // nonsense.
    EXPECT_EQ(Manager::TotalDollarEarnedInSeasons(), 52.5f);
    EXPECT_EQ(Manager::CurrentRankLeaderBoard(), 101);

    line->garbled.reset();
    // The session's earnings are 0 in the first round, so the 52 sent comes from the kept 52.5,
    // cut to a whole number. In the second, 3e9 is more than an int holds and is sent as
    // 2147483647.
    for (const auto& [earned, sent] : {std::pair(0.0, ":52}"), std::pair(3e9, ":2147483647}")}) {
        line->requests.clear();
        Manager::Instance->totalDollarEarnedThisSession = earned;
        game.Relaunch();
        EXPECT_TRUE(line->requests.at(0).body.ends_with(sent)) << line->requests[0].body;
        EXPECT_EQ(Manager::CurrentRankLeaderBoard(), 1) << "a quit waits for the rank";
        game.Frames(5);
    }
}

TEST_F(Online, AnUploadThatHangsHoldsNoFrameUpAndFailsOnceWhenItsTimeIsOver)
{
    DriverOptions options;
    options.threaded = true;
    Driver game = Launch(options);
    const auto settle = [] {
        for (int round = 0; round < 3; ++round)
            Service<OnlineService>().Finish();
    };
    settle();
    ASSERT_TRUE(*LoginController::IsConnected);

    line->hangs = true;
    Manager::Instance->leaderBoardData.SaveData(succeed, fail);
    // The time limit lies between the two waits: nothing has failed after 4.9 seconds, and 5.9
    // seconds are enough for the one failure.
    game.Wait(4.9);
    EXPECT_EQ(failures, 0);
    game.Wait(1);
    // The worker must be let go before settling. Its answer now comes from the real backend and is
    // a good one, yet it is too late to count as a success.
    line->released.release();
    settle();
    EXPECT_EQ(std::pair(successes, failures), std::pair(0, 1));
}

TEST_F(Online, TheUploadedProfileCanBeReadBackAndHoldsNoLogin)
{
    DriverOptions options;
    options.prefs["linked_id"] = "my-own-login";
    Driver game = Launch(options);
    GConnection::UpdateDataTable(GDataTable::PlayerData, Action::Unowned([] { UseProfile::FlagLink.Set("flag"); }),
        succeed, nullptr, false, nullptr, 1);
    // The last argument of the upload is a delay of 1 second: nothing is done after 0.5, and all
    // is done after 1.5.
    game.Wait(0.5);
    EXPECT_EQ(successes, 0);
    game.Wait(1);
    EXPECT_EQ(successes, 1);
    // The profile travels as JSON text inside a JSON string, so its quotes are escaped in the
    // body. Finding the flag also shows that the action ran before the body was made.
    EXPECT_NE(line->requests.back().body.find(R"(\"flagLink\":\"flag\")"), std::string::npos);
    EXPECT_EQ(line->requests.back().body.find("my-own-login"), std::string::npos);

    GConnection::GetData(UseProfile::PlayFabId(),
        Callback<const PlayerData*>::Unowned([this](const PlayerData* record) { successes += record != nullptr; }),
        nullptr);
    GConnection::GetData("nobody", succeed, fail);
    game.Frames(2);
    // The own record adds one success to the upload's, if it is not null; the unknown account adds
    // the one failure.
    EXPECT_EQ(std::pair(successes, failures), std::pair(2, 1));
}

} // namespace
} // namespace liftora
