/*
 * Pauses, quits and relaunches the game, and reads notifications.json in its data folder to see
 * which reminders stand.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "game/Engine.h"
#include "support/Testing.h"

#include <nlohmann/json.hpp>

namespace liftora {
namespace {

Json Scheduled(const Driver& game)
{
    return ParseJson(ReadFile(game.DataFolder() + "/notifications.json").value()).at("scheduled");
}

TEST(Reminders, AreScheduledOnLeavingAndCancelledOnReturning)
{
    Driver game;
    game.Frames(2);
    Application::Current().SetPaused(true);
    EXPECT_EQ(Scheduled(game).size(), 21u);
    Application::Current().SetPaused(false);
    EXPECT_TRUE(Scheduled(game).empty());

    Application::Current().SetPaused(true);
    game.Quit();
    const Json series = Scheduled(game);
    ASSERT_EQ(series.size(), 21u);
    // The series skips a day: entry 0 falls on 3 March, entry 1 on 5 March, then one a day, so
    // entry 20 is 5 + 19 = 24 March.
    EXPECT_EQ(series[0]["fireTime"], "2026-03-03T09:00:00");
    EXPECT_EQ(series[1]["fireTime"], "2026-03-05T09:00:00");
    EXPECT_EQ(series[20]["fireTime"], "2026-03-24T09:00:00");

    game.Relaunch();
    game.Frames(2);
    EXPECT_TRUE(Scheduled(game).empty());
}

} // namespace
} // namespace liftora
