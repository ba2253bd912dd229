/*
 * Lets a bot play the whole game and checks its pace and its repeatability. PlayTo runs one game
 * to a number of champions, checks the tutorial and the fights, and gives the bot's record, whose
 * times the Pace tests hold against limits in seconds.
 */
#include "driver/Bot.h"

#include "game/data/save/DataManager.h"
#include "support/Testing.h"

#include <set>

namespace liftora {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

/// From a first launch, until that many customers are champions.
Bot::Record PlayTo(int champions, double longest)
{
    Driver game;
    Bot bot(game);
    std::set<int> tutorialSteps;
    const auto isDone = [&] {
        // There is no user until the save has loaded. As the condition is asked throughout the
        // play, it also records the tutorial steps passed.
        if (const UserData* user = DataManager::UserData())
            tutorialSteps.insert(user->tutorialStep);
        return int(bot.Result().champions.size()) == champions;
    };
    EXPECT_TRUE(bot.PlayUntil(isDone, longest))
        << "stuck in " << game.Scene() << " under " << testing::PrintToString(game.Popups());

    EXPECT_EQ(tutorialSteps, (std::set{0, 1, 2, 3, 4, 5, 6, 7}));

    const Bot::Record& record = bot.Result();
    EXPECT_EQ(record.fightsLost, 0);
    double last = 0;
    double lastTook = 0;
    for (std::size_t customer = 0; customer < record.champions.size(); ++customer) {
        // Crowning times count from the start of play, so 1800 and 5400 s mean that the two
        // customers took 1800 and 3600 s.
        const double took = record.champions[customer] - std::exchange(last, record.champions[customer]);
        fmt::print("Customer {}: {:.1f} minutes, longest wait {:.0f} s\n", customer + 1, took / Minute,
            record.longestWaits.at(customer));
        // A customer has to take longer than the one before; the first is held against 0.
        EXPECT_GT(took, std::exchange(lastTook, took));
    }
    return record;
}

TEST(Pace, TheFirstTwoCustomersAreCrownedByTouchesAloneInGoodTime)
{
    const Bot::Record record = PlayTo(2, 2 * Hour);
    ASSERT_FALSE(record.champions.empty());
    fmt::print("First upgrade at {:.0f} s, first fight at {:.0f} s\n", *record.firstUpgrade, *record.firstFight);
    EXPECT_LE(record.firstFight, 4 * Minute);
    EXPECT_GE(record.champions[0], 20 * Minute);
    EXPECT_LE(record.champions[0], 40 * Minute);
    EXPECT_LE(record.longestWaits[0], Minute);
}

// Takes minutes. Run it after changing the catalogs: --gtest_also_run_disabled_tests --gtest_filter='Pace.*'
TEST(Pace, DISABLED_AllTenCustomersTakeEightToTwentyHours)
{
    const Bot::Record record = PlayTo(10, 20 * Hour);
    ASSERT_FALSE(record.champions.empty());
    EXPECT_GE(record.champions.back(), 8 * Hour);
}

TEST(Bot, LeavesTheSameSaveFromTheSameSeed)
{
    const auto play = [] {
        Driver game({.seed = 7});
        Bot(game).Play(5 * Minute);
        // Saves at the very end, so that the compared text covers the whole play and not just the
        // part up to an earlier save.
        DataManager::SaveGameData();
        return game.Prefs().GetString(DataManager::KEY_SAVE_GAME_DATA);
    };
    EXPECT_EQ(play(), play());
}

} // namespace
} // namespace liftora
