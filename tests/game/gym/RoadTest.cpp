#include "support/Gym.h"

#include "driver/Bot.h"
#include "game/data/save/DataManager.h"
#include "game/features/main/UiLevelUp.h"
#include "game/framework/flow/SceneController.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/upgrades/RoundBonus.h"
#include "game/gym/upgrades/UiOffline.h"
#include "game/gym/upgrades/UpgradeType.h"

#include <set>

namespace liftora {
namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr const char* FirstUpgrade = "ItemExercises[0]/btnUpgrade";

const ExerciseData& Exercise(int position)
{
    return DataManager::ExercisesAsset().At(position);
}

bool IsFreeInGym(const Driver& game)
{
    return game.Scene() == AllSceneName::Gym && game.Popups().empty() && game.Ad().empty();
}

/// Waits for the ticks, collecting the register's deposits as they come. False after ten minutes.
bool EarnAtLeast(Driver& game, double amount)
{
    for (int second = 0; second < 600 && game.Coin() < amount; ++second) {
        if (game.Count("DollarDeposit") > 0)
            game.Tap("DollarDeposit/claimDollarBtn");
        game.Wait(1);
    }
    return game.Coin() >= amount;
}

/// A new player's first stretch in the gym, played by touches alone, on either setting of the register switch.
class FirstStretch : public testing::TestWithParam<bool> { };

TEST_P(FirstStretch, EarnsBuysEverythingAndIsPaidForTwoHoursAway)
{
    const bool hasRegister = GetParam();
    Driver game = InGym({},
        {.remoteJson = fmt::format(R"({{"KEY_REMOTE_NEW_LOGIC_IDLE_INCOME": {},
        "openAds_ShowOnStart": false, "inter_unlock_level": 9999, "offer_unlock_exercise": 9999,
        "KEY_REMOTE_POPUP_QUIZ": false, "KEY_REMOTE_POPUP_RATE": false}})",
             hasRegister)});
    Bot bot(game);
    EXPECT_EQ(game.Count("dollarRegister"), hasRegister ? 1 : 0);

    // Earns, and collects what the register holds.
    const double gift = game.Coin(); // All that a new player has: the gym's gift at each load.
    if (hasRegister) {
        ASSERT_TRUE(game.WaitFor("DollarDeposit/claimDollarBtn"));
        ASSERT_TAP(game, "DollarDeposit/claimDollarBtn");
    }
    ASSERT_TRUE(game.WaitUntil([&] { return game.Coin() > gift; }));

    // Holds to upgrade.
    ASSERT_TRUE(game.Hold(FirstUpgrade, 1));
    EXPECT_GE(Exercise(0).level, 3);

    // Levels up, and spins the wheel for an ad.
    ASSERT_TRUE(bot.PlayUntil([&] { return game.Count("UiLevelUp/adsBtn") > 0; }, 30 * Minute));
    const Ref<RoundBonus> wheel = game.Find("UiLevelUp/roundBonus")->Get<RoundBonus>();
    double before = game.Coin();
    ASSERT_TAP(game, "UiLevelUp/adsBtn");
    ASSERT_TRUE(WatchAd(game));
    game.Wait(2.5);
    EXPECT_GE(wheel->multi, 2);
    EXPECT_GE(game.Coin(), before + wheel->coinBase * wheel->multi);

    // Unlocks the next exercise, and reaches the level of the permanent upgrades.
    ASSERT_TRUE(bot.PlayUntil([&] { return Exercise(1).isUnlocked; }, 30 * Minute));
    ASSERT_TRUE(bot.PlayUntil([&] { return DataManager::CurrentPlayer()->level >= 10; }, Hour));

    // Buys each permanent upgrade with dollars, earned while the bot stands aside.
    ASSERT_TRUE(bot.PlayUntil([&] { return IsFreeInGym(game); }, 10 * Minute));
    for (const UpgradeType type : AllUpgradeTypes) {
        const int level = UpgradeLevel(type);
        ASSERT_TRUE(EarnAtLeast(game, CurrentUpgradeCost(level)));
        ASSERT_TAP(game, "UIMainScreen/upgradeBtn");
        ASSERT_TAP(game, fmt::format("UpgradeItem[{}]/coinUpgradeBtn", int(type)));
        EXPECT_EQ(UpgradeLevel(type), level + 1) << Name(type);
        ASSERT_TAP(game, "UIUpgrade/closeBtn");
        game.Wait(1);
    }

    // Runs each booster, offered in turn, for an ad.
    ASSERT_TRUE(bot.PlayUntil([&] { return IsFreeInGym(game); }, 10 * Minute));
    std::set<const bool*> ran;
    for (int offer = 0; offer < 3; ++offer) {
        ASSERT_TRUE(game.WaitFor("ItemRewardAds", 60));
        ASSERT_TAP(game, "ItemRewardAds");
        ASSERT_TRUE(WatchAd(game));
        game.Wait(2.5);
        for (const bool* isOn : {&*CharacterIdle::isX2Speed, &*CharacterIdle::isX2Income, &*CharacterIdle::isAutoTap})
            if (*isOn)
                ran.insert(isOn);
    }
    EXPECT_EQ(ran.size(), 3u);

    // Quits, and is paid for two hours away.
    game.Wait(3);
    before = game.Coin();
    game.Relaunch(2 * Hour);
    EnterGym(game);
    EXPECT_GE(game.Coin(), before + gift);
    ASSERT_TRUE(game.WaitFor("UiOffline/closeBtn"));
    const double owed = OfflineEarnings(2 * Hour);
    before = game.Coin();
    ASSERT_TAP(game, "UiOffline/closeBtn");
    game.Wait(2.5);
    // Offline earnings count the seconds up to the popup, and with the register off the ticks go on meanwhile.
    const double slack = owed / (2 * Hour) * 10 + (hasRegister ? 0 : 3 * DataManager::CurrentPlayer()->totalIncome);
    EXPECT_NEAR(game.Coin() - before, owed, slack);
}

INSTANTIATE_TEST_SUITE_P(Register, FirstStretch, testing::Bool(),
    [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

} // namespace
} // namespace liftora
