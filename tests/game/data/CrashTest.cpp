/*
 * Checks that a balance and the values behind it reach the store together, so that a killed game
 * neither loses nor repeats a reward. The first test performs one action per table row, then reads
 * the store file through a second Preferences object before the game runs on, since a later write
 * could hide a missing one. The second lets time pass and expects PLAYTIME to be the one entry
 * written. The third kills the game with two popups open and relaunches it on the same store.
 */
#include "support/Gym.h"

#include "engine/storage/Json.h"
#include "game/data/assets/Catalogs.h"
#include "game/data/save/DataManager.h"
#include "game/data/save/SaveDocument.h"
#include "game/features/main/UiLevelUp.h"
#include "game/gym/income/DollarDeposit.h"
#include "game/gym/income/DollarRegisterManager.h"
#include "game/gym/upgrades/RoundBonus.h"
#include "game/gym/upgrades/UiOffline.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

using Register = DollarRegisterManager;

/// The store as a kill at this moment would leave it.
std::map<std::string, Preferences::Value> WhatACrashLeaves(const Driver& game)
{
    // A new Preferences object opens the file itself, so values that the running game holds only
    // in memory do not show up here.
    return Preferences(game.DataFolder() + "/" + Preferences::FileName).All();
}

std::vector<double> Deposits()
{
    std::vector<double> values;
    for (const Ref<DollarDeposit>& deposit : Register::Instance->listDollarDeposit)
        values.push_back(deposit->currentValue);
    return values;
}

TEST(Crash, LeavesEveryValueWithTheSaveOfTheSameMoment)
{
    // The returned function holds its own copy of the list, because the parameter is gone by the
    // time the loop calls act.
    const auto tap = [](std::vector<const char*> targets) {
        return [targets](Driver& game) {
            for (const char* target : targets)
                ASSERT_TAP(game, target);
        };
    };
    struct Case {
        const char* name;
        Progress progress;
        std::map<std::string, Preferences::Value> prefs;
        std::function<void(Driver&)> act;
    };
    const Case cases[] = {
        {"daily video", {}, {{"KEY_CURRENT_VIDEO_REWARD_DONE", 4}}, tap({"dailyVideoBtn", "ItemDaily[0]/claimBtn"})},
        {"free dollars", {.level = 8}, {},
            [](Driver& game) {
                ASSERT_TAP(game, "shopBtn");
                game.ShiftClock(Catalogs::Get().shop.totalTime);
                game.Wait(1.1);
                ASSERT_TAP(game, "freeDollarBtn");
            }},
        {"gold exchange", {.level = 8}, {{"TOTAL_GOLD", 5}}, tap({"shopBtn", "exchangeDollarBtn"})},
        {"permanent upgrade", {.level = 10}, {}, tap({"UIMainScreen/upgradeBtn", "UpgradeItem[0]/coinUpgradeBtn"})},
        {"exercise level", {.level = 3, .coin = 5000}, {}, tap({"ItemExercises[0]/btnUpgrade"})},
        {"register", {}, {}, tap({"DollarDeposit[0]/claimDollarBtn"})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        DriverOptions options{.prefs = test.prefs};
        options.prefs.emplace("KEY_IS_CLAIM_REWARDKEY_DAILY_LOGIN", 1);
        Driver game = InGym(test.progress, std::move(options));
        ASSERT_TRUE(game.WaitUntil([] { return Register::CurrentTapCount() >= 4; }, 60));
        const double before = game.Coin();
        const auto storedBefore = WhatACrashLeaves(game);
        test.act(game);

        const auto stored = WhatACrashLeaves(game);
        // The save is left out here and judged separately below. A key that the game holds but the
        // file lacks makes at() throw, which also fails the test.
        for (const auto& [key, value] : game.Prefs().All()) {
            if (key != DataManager::KEY_SAVE_GAME_DATA) {
                EXPECT_EQ(stored.at(key), value) << key;
            }
        }
        const auto values = ParseNumberList(std::get<std::string>(stored.at(Register::KEY_LIST_DOLLAR_DEPOSIT_VALUE)));
        EXPECT_EQ(values, Deposits());
        // With the register on, only what was just bought or claimed moves the balance. The save was stored with the
        // values that moved; where none did, as for an exercise's level, which lives in the save, it is the earlier.
        game.Wait(3);
        const auto document = std::get<std::string>(stored.at(DataManager::KEY_SAVE_GAME_DATA));
        EXPECT_NE(game.Coin(), before);
        // Counts an entry as moved if it is new or differs from before the action. The save is
        // what is being judged and the play time changes by itself, so either would make this true
        // without the action having stored a value.
        const bool valuesMoved = std::ranges::any_of(stored, [&](const auto& entry) {
            const auto& [key, value] = entry;
            return key != DataManager::KEY_SAVE_GAME_DATA && key != FirebaseManager::KEY_SAVE_PLAYTIME
                && (!storedBefore.contains(key) || storedBefore.at(key) != value);
        });
        if (valuesMoved)
            EXPECT_DOUBLE_EQ(ReadSaveDocument(document).user.coin, game.Coin());
        else
            EXPECT_EQ(stored.at(DataManager::KEY_SAVE_GAME_DATA), storedBefore.at(DataManager::KEY_SAVE_GAME_DATA));
    }
}

TEST(Crash, ThePlayTimeAloneLeavesTheSaveWhereItWas)
{
    // Without the register, nothing else is written while the trainee trains.
    Driver game = InGym({}, {.remoteJson = R"({"KEY_REMOTE_NEW_LOGIC_IDLE_INCOME": false})"});
    game.Wait(5);
    const auto before = WhatACrashLeaves(game);
    game.Wait(2); // Long enough for the save's clock to show it, were it written.
    const auto after = WhatACrashLeaves(game);
    // A new key fails as well as a changed one. The check after the loop needs PLAYTIME to differ,
    // as otherwise a store that was not written at all would pass.
    for (const auto& [key, value] : after)
        EXPECT_TRUE(key == "PLAYTIME" || (before.contains(key) && before.at(key) == value)) << key;
    EXPECT_NE(after.at("PLAYTIME"), before.at("PLAYTIME"));
}

TEST(Crash, UnderTheOpenPopupsKeepsTheirRewardsOnce)
{
    Driver game = InGym({.level = 3, .secondsAway = 2 * 3600});
    ASSERT_TRUE(game.WaitFor("UiOffline/closeBtn"));
    UiLevelUp::Setup().Init();
    const double owed = UiLevelUp::instance->roundBonus->coinBase;
    const double offline = UiOffline::instance->roundBonus->coinBase;
    const int count = Register::CurrentTapCount();
    // Lets the register take one more tap while both popups are open, so the kill comes after the
    // game has gone on working beneath them.
    ASSERT_TRUE(game.WaitUntil([count] { return Register::CurrentTapCount() > count; }));
    game.Kill();
    game.Relaunch();
    EnterGym(game);
    game.Wait(3);
    EXPECT_EQ(game.Count("UiLevelUp"), 0);
    // The level-up reward is paid exactly once. If owed were 30, the balance would be 230; a lost
    // reward would leave 200 and a second payment 260.
    EXPECT_DOUBLE_EQ(game.Coin(), 200 + owed);
    // The offline earnings were never paid, so they are offered again.
    ASSERT_EQ(game.Count("UiOffline"), 1);
    EXPECT_DOUBLE_EQ(UiOffline::instance->roundBonus->coinBase, offline);
}

} // namespace
} // namespace liftora
