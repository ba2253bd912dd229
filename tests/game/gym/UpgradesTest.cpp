/*
 * Follows the player's dollars through upgrades, level-up rewards, permanent upgrades and offline
 * earnings. Most tests start a game at a chosen progress, act by taps or by opening a popup
 * directly, wait for the money to arrive and compare the wallet with an amount worked out
 * beforehand. A new game here holds 100 dollars, and entering the gym again after a relaunch adds
 * another 100, which the sums take into account.
 */
#include "support/Gym.h"

#include "game/data/save/DataManager.h"
#include "game/features/main/UIButtonClass.h"
#include "game/features/main/UiLevelUp.h"
#include "game/features/offers/VipState.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/util/Util.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/gym/income/CoinManager.h"
#include "game/gym/upgrades/RoundBonus.h"
#include "game/gym/upgrades/UiOffline.h"
#include "game/gym/upgrades/UpgradeType.h"
#include "game/services/remoteconfig/RemoteValues.h"

namespace liftora {
namespace {

constexpr const char* FirstUpgrade = "ItemExercises[0]/btnUpgrade";
constexpr double Hour = 3600;

// Reads the live asset at each call, so a level or price asked for after a purchase is the new
// one.
const ExerciseData& Exercise(int position)
{
    return DataManager::ExercisesAsset().At(position);
}

/// Buys upgrades of the first exercise until `popup` opens, turning down the level-ups on the way.
void UpgradeUntil(Driver& game, const std::string& popup)
{
    // Gives up after 100 taps, so a popup that never comes fails the check below instead of
    // hanging the test. If the awaited popup is the level-up itself, the loop ends before it is
    // turned down.
    for (int i = 0; i < 100 && game.Count(popup) == 0; ++i) {
        const char* target = game.Count("UiLevelUp") > 0 ? "UiLevelUp/noTksBtn" : FirstUpgrade;
        ASSERT_TAP(game, target);
        game.Wait(0.3);
    }
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_EQ(game.Count(popup), 1);
}

TEST(Exercises, AHeldButtonBuysFiveTimesASecondWhileTheDollarsLast)
{
    Driver game = InGym();
    const double cost = Exercise(0).costUpgrade;
    ASSERT_TAP(game, FirstUpgrade);
    EXPECT_EQ(game.Coin(), 100 - cost);
    // Half a second at five a second buys two, and letting go buys one more. With the tap before,
    // that makes level 4.
    ASSERT_TRUE(game.Hold(FirstUpgrade, 0.5));
    EXPECT_EQ(Exercise(0).level, 4) << "two while held, and the release's own";
    ASSERT_TRUE(game.Hold(FirstUpgrade, 5));
    // The long hold must stop for want of money: what is left is less than the next price, but not
    // below zero.
    EXPECT_LT(game.Coin(), Exercise(0).costUpgrade);
    EXPECT_GE(game.Coin(), 0);

    EXPECT_EQ(game.Text("ItemExercises[0]/txtLevel"), fmt::format("Lv {}", Exercise(0).level));
    EXPECT_EQ(game.Text("CoinManager/txtIncome"), "+" + Util::Convert(Exercise(0).GetIncome()) + "/s");
}

TEST(Exercises, TheNextOneUnlocksAndCanBeTrainedFromItsPopup)
{
    // The high unlock levels and the launch ad's switch keep ads and offers from coming between
    // the taps.
    Driver game = InGym({.coin = 1e6},
        {.remoteJson = R"({"inter_unlock_level": 99, "offer_unlock_exercise": 99, "openAds_ShowOnStart": false})"});
    EXPECT_EQ(game.Text("ItemExercises[1]/txtLevelLock"),
        fmt::format("{} Level {}", Exercise(0).name, Exercise(0).levelUnlockNextEx));
    UpgradeUntil(game, "UiNewExercise");
    // The popup opens at the very level that unlocks the next exercise, with no purchase beyond
    // it.
    EXPECT_EQ(Exercise(0).level, Exercise(0).levelUnlockNextEx);
    ASSERT_TAP(game, "trainNowBtn");
    EXPECT_EQ(DataManager::CurrentExercise(), &Exercise(1));
    // The new exercise adds its income as soon as it is unlocked, before its first upgrade.
    EXPECT_EQ(DataManager::CurrentPlayer()->totalIncome, Exercise(0).GetIncome() + Exercise(1).GetIncome());
    ASSERT_TAP(game, "ItemExercises[1]/btnUpgrade");
    EXPECT_EQ(Exercise(1).level, 1);
}

TEST(LevelUp, PaysOnceByTheBackKeyAndTheWheelsAmountForAnAd)
{
    Driver game = InGym({.coin = 1e6});
    UpgradeUntil(game, "UiLevelUp");
    double before = game.Coin();
    const double plain = game.Find("roundBonus")->Require<RoundBonus>().coinBase;
    game.Back();
    // The second press comes while the first one's payment may still be under way. It must neither
    // pay again nor leave a popup behind.
    game.Back();
    game.Wait(2.5);
    EXPECT_GT(plain, 0);
    EXPECT_DOUBLE_EQ(game.Coin(), before + plain);
    EXPECT_TRUE(game.Popups().empty());

    UpgradeUntil(game, "UiLevelUp");
    before = game.Coin();
    // Held by a Ref because multi is read after the ad and the wait, when the popup may have
    // closed.
    const Ref<RoundBonus> wheel = game.Find("roundBonus")->Get<RoundBonus>();
    ASSERT_TAP(game, "UiLevelUp/adsBtn");
    ASSERT_TRUE(WatchAd(game));
    game.Wait(2.5);
    EXPECT_GE(wheel->multi, 2);
    EXPECT_DOUBLE_EQ(game.Coin(), before + wheel->coinBase * wheel->multi);
}

TEST(LevelUp, ASecondOneUnderTheOpenPopupLosesNoReward)
{
    Driver game = InGym({.level = 2});
    const double reward = 3 * DataManager::CurrentPlayer()->totalIncome;
    // Both level-ups happen before any tap, so a single popup has to answer for two rewards. One
    // tap must bring 100 + 2 * reward.
    UiLevelUp::Setup().Init();
    UiLevelUp::Setup().Init();
    ASSERT_TAP(game, "noTksBtn");
    game.Wait(2.5);
    EXPECT_DOUBLE_EQ(game.Coin(), 100 + 2 * reward);
}

TEST(LevelUp, TwoLevelsUnderOnePopupIntroduceTheFeatureOfTheFirst)
{
    Driver game = InGym({.level = 2}, {.remoteJson = "{}"});
    PlayerData& customer = *DataManager::CurrentPlayer();
    customer.level = ButtonOnScreenConfig::LevelUnlockEquip();
    UiLevelUp::Setup().Init();
    // The level moves on while the popup of the unlocking level is still open. A tip chosen from
    // the level at closing time would miss that feature.
    ++customer.level;
    UiLevelUp::Setup().Init();
    ASSERT_TAP(game, "noTksBtn");
    game.Wait(1);
    EXPECT_TRUE(game.Find("uiTapSkinBtn")) << "the tip of the level that the second level-up passed over";
}

TEST(Wheel, HasItsSectorsAtTheirExactAngles)
{
    // Angles run down from 90 through 0 to 270. Sector 0 still holds 40.5 but 40 is in sector 1,
    // which reaches past zero to 345.5. At 91 and 269, just outside the half circle, there is no
    // sector.
    const std::pair<float, std::optional<int>> cases[]
        = {{90, 0}, {40.5f, 0}, {40, 1}, {0, 1}, {345.5f, 1}, {345, 2}, {305, 3}, {270, 3}, {91, {}}, {269, {}}};
    for (const auto& [angle, sector] : cases)
        EXPECT_EQ(RoundBonus::SectorAt(angle), sector) << angle;
}

TEST(PermanentUpgrades, AreBoughtWithDollarsOrAnAdUpToTheirCap)
{
    // The offline upgrade starts at 99, one short of its cap, so a single purchase shows the
    // maximum.
    Driver game = InGym({.level = 10}, {.prefs = {{"KEY_OFFLINE_REWARDS_BONUS_LEVEL", 99}}});
    ASSERT_TAP(game, "UIMainScreen/upgradeBtn");
    ASSERT_TAP(game, "UpgradeItem[0]/coinUpgradeBtn");
    EXPECT_EQ(game.Text("UpgradeItem[0]/bonusTxt"), "101.7%");
    EXPECT_EQ(game.Text("UpgradeItem[0]/costTxt"), "125");
    // The 1.7% bonus shortens time to 0.983 of itself, so the clock runs at 1 / 0.983, about
    // 1.0173.
    EXPECT_FLOAT_EQ(Time::Scale(), 1 / 0.983f);
    EXPECT_FALSE(game.CanTap("UpgradeItem[0]/coinUpgradeBtn"));

    ASSERT_TAP(game, "UpgradeItem[1]/coinUpgradeBtn");
    EXPECT_EQ(game.Text("UpgradeItem[1]/bonusTxt"), "102%");
    // The 2% shown as "102%" is paid as a separate bonus on top of the total income.
    EXPECT_NEAR(CharacterIdle::Instance->dollarIncomeBonus, DataManager::CurrentPlayer()->totalIncome * 0.02, 1e-3);

    ASSERT_TAP(game, "UpgradeItem[2]/adsUpgradeBtn");
    ASSERT_TRUE(WatchAd(game));
    EXPECT_EQ(game.Text("UpgradeItem[2]/levelTxt"), "Lv.MAX");
    EXPECT_EQ(game.Count("UpgradeItem[2]/adsUpgradeBtn"), 0);
    // The two purchases with dollars took 30 of the 100. The one for an ad took nothing.
    EXPECT_EQ(game.Coin(), 70);
    EXPECT_EQ(game.TakeEvents("Upgrade_type_level_OfflineRewardBonus_100").size(), 1u);

    // Brings 70 to exactly 125, the price shown above, so having just enough must be enough.
    CoinManager::Add(55, CoinPosition::Quiz);
    EXPECT_TRUE(game.CanTap("UpgradeItem[0]/coinUpgradeBtn"));
}

TEST(Offline, PaysTwoHoursAwayEvenUnderAFeatureTipAndByTheBackKey)
{
    Driver game = InGym({.level = 3, .secondsAway = 2 * Hour});
    // Asks for a feature tip before the offline popup has come, so that the two compete for the
    // screen.
    PostEvent(EventID::OnShowTutType, TutorialType::TutDailyVideoBtn);
    ASSERT_TRUE(game.WaitFor("UiOffline/closeBtn"));
    EXPECT_EQ(game.Text("UiOffline/txtTime").value().substr(0, 5), "02:00");
    game.Back();
    game.Wait(2.5);
    // Time away earns a quarter of the income. The 7200 seconds are checked with room for ten
    // more, as the count may run on until the popup opens.
    const double perSecond = DataManager::CurrentPlayer()->totalIncome / 4;
    EXPECT_NEAR(game.Coin() - 100, 2 * Hour * perSecond, 10 * perSecond);
}

TEST(Offline, AQuitUnderTheOpenPopupsKeepsTheirRewards)
{
    Driver game = InGym({.level = 3, .secondsAway = 2 * Hour});
    ASSERT_TRUE(game.WaitFor("UiOffline/closeBtn"));
    UiLevelUp::Setup().Init();
    // Both amounts are noted now, since the quit takes the popups with them.
    const double owed = UiLevelUp::instance->roundBonus->coinBase;
    const double offline = UiOffline::instance->roundBonus->coinBase;
    game.Away(1);
    EXPECT_EQ(game.Coin(), 100);
    game.Relaunch();
    EnterGym(game);
    // The level-up pays its plain reward; the offline earnings are offered again, ad and all.
    EXPECT_DOUBLE_EQ(game.Coin(), 200 + owed);
    ASSERT_TRUE(game.WaitFor("UiOffline/closeBtn"));
    EXPECT_DOUBLE_EQ(UiOffline::instance->roundBonus->coinBase, offline);
}

// Ends two launches in a row in the same way, claims the earnings in the third, kills the game at
// once and counts the money in a fourth. The debt must outlive each ending and be paid a single
// time.
TEST(Offline, StaysOwedHoweverTheLaunchEndsUntilThePopupHasPaidIt)
{
    struct Ending {
        std::string name;
        std::function<void(Driver&)> end;
        bool byAd = false; ///< How the last launch claims it.
    };
    const auto underTheAd = [](Driver& game) { ASSERT_TRUE(game.WaitUntil([&game] { return !game.Ad().empty(); })); };
    const auto withThePopup = [](Driver& game) {
        EnterGym(game);
        ASSERT_TRUE(game.WaitFor("UiOffline/closeBtn"));
    };
    const Ending endings[]{
        {"a quit under the launch ad", [&](Driver& game) { underTheAd(game), game.Quit(); }},
        {"a kill under the launch ad", [&](Driver& game) { underTheAd(game), game.Kill(); }},
        {"a kill at 1 s", [](Driver& game) { game.Wait(1), game.Kill(); }},
        {"a quit with the popup open", [&](Driver& game) { withThePopup(game), game.Quit(); }, true},
        {"a kill with the popup open", [&](Driver& game) { withThePopup(game), game.Kill(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // A fresh save for each ending, so that no ending inherits another's money or debt.
        Driver game(SavedAt({.level = 3, .secondsAway = 2 * Hour, .launchAd = true}));
        // Each later absence is too short to pay by itself.
        for (int launch = 0; launch < 2; ++launch) {
            ending.end(game);
            game.Relaunch(60);
        }
        EnterGym(game);
        ASSERT_TRUE(game.WaitFor("UiOffline/closeBtn"));
        // Worth the two hours, and the moments of the first launch before its save was loaded, not the time since.
        const double worth = UiOffline::instance->roundBonus->coinBase;
        // One second's earnings is all the leeway, so the 60 seconds of each later absence must
        // not be added.
        EXPECT_NEAR(worth, OfflineEarnings(2 * Hour), OfflineEarnings(1));
        EXPECT_EQ(game.Text("UiOffline/txtTime").value().substr(0, 5), "02:00");

        // Read with the popup open, after this launch's gift. The 100 taken off further down is
        // the gift of the launch that follows the kill.
        const double before = game.Coin();
        if (ending.byAd) {
            ASSERT_TAP(game, "UiOffline/adsBtn");
            ASSERT_TRUE(WatchAd(game));
        } else {
            ASSERT_TAP(game, "UiOffline/closeBtn");
        }
        // Killed with the money on its way to the wallet.
        game.Frames(1);
        // One frame after the claim the coins are still flying, so the payment has to be saved
        // already at the tap or the ad's end.
        game.Kill();
        game.Relaunch(60);
        EnterGym(game);
        game.Wait(3);
        EXPECT_EQ(game.Count("UiOffline"), 0);
        const double paid = game.Coin() - 100 - before;
        if (ending.byAd)
            EXPECT_GE(paid, 2 * worth);
        else
            EXPECT_DOUBLE_EQ(paid, worth);
    }
}

TEST(Offline, IsCappedByVipAndRaisedByItsUpgrade)
{
    // 500 seconds away are too few for a popup.
    Driver game = InGym({.level = 3, .secondsAway = 500});
    game.Wait(2);
    EXPECT_EQ(game.Count("UiOffline"), 0);

    DataManager::CurrentPlayer()->totalIncome = 10;
    // An income of 10 pays 2.5 a second, so 36000 is four hours' worth: the cap cuts the 72 hours
    // down to that.
    EXPECT_EQ(OfflineEarnings(72 * Hour), 36000);
    SetUpgradeLevel(UpgradeType::OfflineRewardBonus, 5);
    // Two hours are 7200 * 2.5 = 18000, and five levels of the upgrade raise them by a tenth.
    EXPECT_EQ(OfflineEarnings(2 * Hour), 19800);
    VipState::GrantVip(VipType::VipMonth);
    // Under the four-hour cap the raised amount would be 39600, so VIP must lift that limit.
    EXPECT_EQ(OfflineEarnings(72 * Hour), 495000);
}

TEST(MainButtons, UnlockByLevelForTheFirstCustomerOnly)
{
    // Gives one mark for each button type, in the order of the enum. The game lives until the
    // lambda returns, because IsShowButton is asked about its current player.
    const auto shown = [](const Progress& progress) {
        const Driver game = InGym(progress);
        std::string marks;
        for (int type = 0; type <= int(ButtonType::LeaderBoardBtn); ++type)
            marks += UIButtonClass::IsShowButton(ButtonType(type)) ? '+' : '-';
        return marks;
    };
    EXPECT_EQ(shown({.level = 7}), "-+++-+++-+-+");
    EXPECT_EQ(shown({.customer = 1, .level = 3}), "++++++++++++");
}

} // namespace
} // namespace liftora
