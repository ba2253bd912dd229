#include "support/Gym.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"
#include "game/gym/boosters/ItemBooster.h"
#include "game/gym/income/CharacterIdle.h"

namespace liftora {
namespace {

TEST(Boosters, AreOfferedInTurnAndEachIsGrantedForAnAd)
{
    Driver game = InGym({.level = 2});
    for (bool* isOn : {&*CharacterIdle::isX2Speed, &*CharacterIdle::isX2Income, &*CharacterIdle::isAutoTap}) {
        ASSERT_TRUE(game.WaitFor("ItemRewardAds", 40));
        ASSERT_TRUE(game.Tap("ItemRewardAds"));
        ASSERT_TRUE(WatchAd(game));
        EXPECT_FALSE(*isOn);
        game.Wait(2.5);
        EXPECT_TRUE(*isOn);
    }
    game.Wait(BaseLength(TypeBooster::Autotap));
    EXPECT_EQ(game.Count("ItemBooster"), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Boosters, AnAdThatOutlastsTheOfferStillGrantsIt)
{
    Driver game = InGym({.level = 2});
    ASSERT_TRUE(game.WaitFor("ItemRewardAds"));
    ASSERT_TRUE(game.Tap("ItemRewardAds"));
    ASSERT_TRUE(game.WaitUntil([&game] { return game.Count("ItemRewardAds") == 0; }));
    ASSERT_TRUE(WatchAd(game));
    EXPECT_TRUE(*CharacterIdle::isX2Speed);
}

TEST(Boosters, AreNeitherExtendedNorUsedUpWhileAwayAndEndWithTheIdleState)
{
    Driver game = InGym();
    const MessengerBooster grant{TypeBooster::Speed, true, float(15 - BaseLength(TypeBooster::Speed))};
    PostEvent(EventID::OnUseBooster, grant);
    game.Wait(4.5);
    PostEvent(EventID::OnUseBooster, grant);
    game.Away(100);
    game.Wait(1);
    EXPECT_EQ(game.Text("itemSpeed/timeTxt"), "00 : 09");
    EXPECT_EQ(Time::Scale(), 3);

    GameStateManager::None();
    EXPECT_FALSE(*CharacterIdle::isX2Speed);
    EXPECT_EQ(game.Count("ItemBooster"), 0);
}

TEST(AdDollars, PayTenTicksAndThenStayAwayForAWhile)
{
    Driver game = InGym({.level = 2});
    ASSERT_TAP(game, "adsDollar/adsBtn");
    ASSERT_TRUE(WatchAd(game));
    EXPECT_EQ(game.Coin(), 100 + 10 * DataManager::CurrentPlayer()->totalIncome);
    EXPECT_FALSE(game.WaitFor("adsDollar/adsBtn", DataManager::GameConfig().timeShowAdsMoney - 1));
    EXPECT_TRUE(game.WaitFor("adsDollar/adsBtn", 3));
}

} // namespace
} // namespace liftora
