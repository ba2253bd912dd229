/*
 * Buys, declines and reopens the paid extras, special offers and shop packs, and checks both the
 * pay and what is still in effect after a relaunch. Settled and WithOffers prepare a gym where
 * nothing else gets in the way, and Relaunch repeats the way in. Pay is measured with TakeEarnings
 * against the income read from the same game, either through Tick or as the summed income of the
 * player's exercises.
 */
#include "game/data/assets/Catalogs.h"
#include "game/data/save/DataManager.h"
#include "game/features/offers/SpecialOfferManager.h"
#include "game/features/offers/SpecialOfferPopUp.h"
#include "game/features/offers/ThemeManager.h"
#include "game/features/offers/UIVIP.h"
#include "game/gym/income/CharacterIdle.h"
#include "game/services/ads/MaxManager.h"
#include "support/Gym.h"

#include <set>

namespace liftora {
namespace {

constexpr const char* Upgrade = "ItemExercises[0]/btnUpgrade";

/// Past the first income tick, with the banner up and every extra's button showing.
Driver Settled(DriverOptions options = {})
{
    // Marks the daily reward as claimed, so that its popup does not cover the buttons. As emplace
    // keeps an existing key, a test can still pass its own value.
    options.prefs.emplace("KEY_IS_CLAIM_REWARDKEY_DAILY_LOGIN", 1);
    Driver game = InGym({.level = 8}, std::move(options));
    game.Wait(3);
    return game;
}

Driver WithOffers(DriverOptions options = {})
{
    // The interval of 5 matches the five second waits between offers below. Any remote JSON the
    // caller passed is replaced.
    options.remoteJson = R"({"offer_interval": 5, "openAds_ShowOnStart": false})";
    return Settled(std::move(options));
}

void Relaunch(Driver& game)
{
    game.Relaunch();
    EnterGym(game);
    game.Wait(4);
}

double Tick()
{
    return CharacterIdle::Instance->finalIncome;
}

TEST(Extras, NoAdsAndDoubleIncomeTakeEffectAndLast)
{
    Driver game = Settled();
    const double income = DataManager::CurrentPlayer()->totalIncome;
    EXPECT_TRUE(*MaxManager::isCallShowBanner);
    ASSERT_TAP(game, "removeAdsBtn");
    ASSERT_TAP(game, "UIRemoveAds/buyBtn");
    ASSERT_TAP(game, "PopupIAP/x2IncomeBtn");
    ASSERT_TAP(game, "UIX2Income/buyBtn");
    EXPECT_EQ(game.TakeEvents("iap_purchase").size(), 2u);

    // The first pass looks right after the purchases and the second after a relaunch. Income must
    // be twice the original both times; doubling again on load would give four times.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_FALSE(*MaxManager::isCallShowBanner || game.Find("removeAdsBtn") || game.Find("x2IncomeBtn"));
        EXPECT_TRUE(game.Find("imgX2") && game.Find("PT_Girl"));
        EXPECT_DOUBLE_EQ(DataManager::CurrentPlayer()->totalIncome, 2 * income);
        Relaunch(game);
    }
}

TEST(Extras, EachVipPackPaysAndEndsAdsWithoutTheNoAdsFlag)
{
    Driver game = Settled();
    const double income = DataManager::PlayersAsset().SummedIncome();
    ASSERT_TAP(game, "vipBtn");
    ASSERT_TAP(game, "VipWeek/arrowBtn");
    game.Wait(1);
    ASSERT_TAP(game, "VipMonth/buyBtn");
    EXPECT_DOUBLE_EQ(TakeEarnings(game), income * 15000);

    Relaunch(game);
    EXPECT_TRUE(game.Find("Tylon"));
    EXPECT_FALSE(*MaxManager::isCallShowBanner || game.Find("vipBtn2") || game.Find("removeAdsBtn"));
    // The flag stays 0, so it is the held pack, and not a purchase of no ads, that keeps the
    // banner away.
    EXPECT_EQ(game.Prefs().GetInt("GoldMembership"), 0);

    // The pack that is held cannot be reached, and so cannot pay twice.
    ASSERT_TAP(game, "vipBtn");
    game.Wait(1);
    // A swipe must not lead back to the held month pack either, now that the arrow is gone.
    game.Drag({100, 500}, {700, 500}, 0.3);
    EXPECT_FALSE(game.Find("VipWeek/arrowBtn") || game.CanTap("VipMonth/buyBtn"));
    ASSERT_TAP(game, "VipWeek/buyBtn");
    EXPECT_DOUBLE_EQ(TakeEarnings(game), income * 3600);
    EXPECT_FALSE(game.Find("specialSlot"));
}

TEST(Extras, TheTwoVipButtonsTakeTapsOnlyWhenWhollyInTheirPlace)
{
    Driver game = Settled();
    const float right = float(ThisDevice().screenSize.x);
    std::set<std::string> tapped;
    int betweenPlaces = 0;
    // Looks at every fifth of 720 frames, 144 times in all. The count of unreachable sightings
    // must be above zero, or the sampling would never have met a button on the move and the edge
    // check would say little.
    for (int frame = 0; frame < 12 * 60; frame += 5) {
        for (const Driver::Seen& button : game.Buttons()) {
            const bool isVip = button.target.ends_with("/vipBtn") || button.target.ends_with("/vipBtn2");
            if (!isVip)
                continue;
            if (!button.reachable) {
                ++betweenPlaces;
                continue;
            }
            tapped.insert(button.target);
            EXPECT_LE(button.rect.Max().x, right) << button.target << " can be tapped half off the screen";
        }
        game.Frames(5);
    }
    EXPECT_EQ(tapped.size(), 2u) << "each takes its turn";
    EXPECT_GT(betweenPlaces, 0);
}

TEST(Extras, APopupThatALevelOpenedFliesToItsButtonOnce)
{
    Driver game = Settled();
    *UIRemoveAds::isTut = true;
    // The flag set above is used up by the first closing, so the icon flies once. The Back pressed
    // at once after closing must not disturb the flight, and nothing may be left open 1.5 seconds
    // later.
    for (const bool flies : {true, false}) {
        ASSERT_TAP(game, "removeAdsBtn");
        ASSERT_TAP(game, "UIRemoveAds/closeBtn");
        game.Back();
        game.Wait(1.2);
        EXPECT_EQ(game.Find("UIRemoveAds/fakeIcon") != nullptr, flies);
        game.Wait(0.3);
        EXPECT_TRUE(game.Popups().empty());
    }
}

TEST(Theme, TheSaleSelectsItAndTheSwitchIsPaced)
{
    Driver game = Settled();
    EXPECT_FALSE(game.Find("btnChangeTheme"));
    ASSERT_TAP(game, "ThemeManager/btnTheme");
    ASSERT_TAP(game, "UINoel/buyBtn");
    Relaunch(game);
    EXPECT_EQ(ThemeManager::themeType(), SpecialThemeType::Theme_Noel);
    ASSERT_TAP(game, "btnChangeTheme");
    // Comes too soon after the first switch and is refused with the toast. Had it counted, the
    // theme would be back to Theme_Noel.
    ASSERT_TAP(game, "btnChangeTheme");
    EXPECT_EQ(ThemeManager::themeType(), SpecialThemeType::Theme_Default);
    EXPECT_EQ(game.Text("ToastMess"), "Wait a minute!");
}

TEST(SpecialOffers, TakeTurnsAndBecomeRareForAPlayerWhoPassesThem)
{
    Driver game = WithOffers({.prefs = {{"DoubleIncome", 1}}});
    std::set<std::string> titles;
    // Each round passes one offer, then upgrades again within the interval, where no offer may
    // open. The wait ends the interval for the next round. After five passes even a finished
    // interval brings no offer.
    for (int offer = 0; offer < 5; ++offer) {
        ASSERT_TAP(game, Upgrade);
        titles.insert(game.Text("SpecialOfferPopUp/txtTitle").value());
        ASSERT_TAP(game, "SpecialOfferPopUp/closeBtn");
        ASSERT_TAP(game, Upgrade);
        EXPECT_TRUE(game.Popups().empty());
        game.Wait(5);
    }
    EXPECT_EQ(titles.size(), 5u);
    ASSERT_TAP(game, Upgrade);
    EXPECT_TRUE(SpecialOfferManager::IsFreeUser() && game.Popups().empty());
}

TEST(SpecialOffers, ATakenPackIsPaidOnceHoweverTheGymIsLeft)
{
    // The number beside each way of leaving counts the gym loads up to the taking of the earnings:
    // one for the start, and one more when the gym is loaded again.
    const std::pair<void (*)(Driver&), int> leavings[]{
        {[](Driver&) {}, 1}, {Relaunch, 2}, {[](Driver&) { Scenes::Load("1_Main_UI"); }, 2}};
    for (const auto& [leave, gymLoads] : leavings) {
        Driver game = WithOffers({.prefs = {{"DoubleIncome", 1}}});
        ASSERT_TAP(game, Upgrade);
        const int pack = int(SpecialOfferPopUp::instance->currentOfferType);
        // Worked out before the purchase and the leaving, while the popup still tells which pack
        // is on offer.
        const double worth = Tick() * Catalogs::Get().offers.ListSpecial.at(pack).xIncome;
        ASSERT_TAP(game, "SpecialOfferPopUp/buyBtn");
        leave(game);
        game.Wait(1);
        EXPECT_DOUBLE_EQ(TakeEarnings(game, gymLoads), worth);
        EXPECT_EQ(game.Prefs().GetInt(fmt::format("KEY_SAVE_SPECIAL_OFFER_TRIGGERED{}", pack)), 1);
    }
}

TEST(SpecialOffers, WithNoneLeftTheShopOpensFilled)
{
    DriverOptions options{.prefs = {{"DoubleIncome", 1}}};
    for (int pack = 0; pack < 6; ++pack)
        options.prefs.emplace(fmt::format("KEY_SAVE_SPECIAL_OFFER_TRIGGERED{}", pack), 1);
    Driver game = WithOffers(options);
    ASSERT_TAP(game, Upgrade);
    ASSERT_TRUE(game.WaitFor("ItemShopIAP[0]/buyBtn"));
    EXPECT_NE(game.Text("ItemShopIAP[0]/nameTxt"), "");
}

TEST(Shop, APackHasABonusTheFirstTimeAndGoldIsExchangedOnce)
{
    Driver game = Settled({.prefs = {{"TOTAL_GOLD", 5}}});
    const PackIAPData& pack = *Catalogs::Get().shop.GetPackIAPDataById(2);
    const double value = Tick() * pack.xIncome;
    ASSERT_TAP(game, "shopBtn");
    for (const float percent : {pack.percentBonus + 100, pack.percentBonus}) {
        EXPECT_EQ(game.Text("ItemShopIAP[1]/saleBonusTxt"), fmt::format("{}%", percent));
        ASSERT_TAP(game, "ItemShopIAP[1]/buyBtn");
    }
    ASSERT_TAP(game, "exchangeDollarBtn");
    ASSERT_TAP(game, "exchangeDollarBtn");
    EXPECT_EQ(game.Text("ToastMess"), "Not enough gold to exchange");
    const double gold = 5 * DataManager::PlayersAsset().SummedIncome();
    // The pack's xIncome already includes its usual bonus, so the plain amount is value * 100 /
    // (percentBonus + 100), and the first purchase adds that once more. With a bonus of 25
    // percent, the plain amount is 0.8 of value, and the two purchases pay 1.8 and 1 times value.
    EXPECT_NEAR(TakeEarnings(game), 2 * value + value * 100 / (pack.percentBonus + 100) + gold, 0.01);
    EXPECT_EQ(game.Prefs().GetInt("TOTAL_GOLD"), 0);
}

TEST(Shop, FreeDollarsWaitForTheCountdownAndRunOutForTheDay)
{
    Driver game = Settled();
    const ShopIAPData& terms = Catalogs::Get().shop;
    ASSERT_TAP(game, "shopBtn");
    // Runs one round more than the daily maximum. With a maximum of 3 that makes four rounds and
    // eight taps, of which three may pay. From the second round on, the first tap comes with no
    // time passed since the last one.
    for (int claim = 0; claim <= terms.maxCountFreeDollar; ++claim) {
        ASSERT_TAP(game, "freeDollarBtn");
        game.ShiftClock(terms.totalTime);
        game.Wait(1.1);
        ASSERT_TAP(game, "freeDollarBtn");
    }
    EXPECT_NEAR(TakeEarnings(game), terms.maxCountFreeDollar * Tick() * terms.deltaFreeDollar, 0.01);
    ASSERT_TAP(game, "UIShopIAP/closeBtn");
    ASSERT_TAP(game, "shopBtn");
    EXPECT_EQ(game.Text("freeDollarInfoTxt"), "CLAIM MAX (3/3)");
}

} // namespace
} // namespace liftora
