#include "support/Gym.h"

#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"
#include "game/gym/boosters/ItemBooster.h"
#include "game/gym/boosters/UiBooster.h"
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

TEST(Boosters, AnOfferWaitsBeneathItsAdHoweverLongAndIsStillGranted)
{
    Driver game = InGym({.level = 2});
    ASSERT_TRUE(game.WaitFor("ItemRewardAds"));
    ASSERT_TRUE(game.Tap("ItemRewardAds"));
    game.Wait(60);
    EXPECT_EQ(game.Count("ItemRewardAds"), 1);
    ASSERT_TRUE(WatchAd(game));
    game.Wait(2.5);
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

/// The pixels that the offer in flight covers, rays and all; empty while none flies.
Box OfferOnScreen(const Driver& game)
{
    const Object* offer = game.Find("ItemRewardAds");
    Box covered;
    for (const PlacedObject& placed : offer ? Interface::Collect() : std::vector<PlacedObject>{}) {
        const auto* graphic = placed.object->Get<Graphic>();
        if (!placed.object->IsInside(*offer) || !graphic || graphic->color.a * placed.alpha < 0.05f)
            continue;
        const Box box = UnturnedBox(placed);
        const Vec2 least = covered.IsEmpty() ? box.min : glm::min(covered.min, box.min);
        covered = {least, (covered.IsEmpty() ? box.Max() : glm::max(covered.Max(), box.Max())) - least};
    }
    return covered;
}

TEST(Boosters, FlyClearOfTheTraineesHeadAndHandsInEveryExerciseAtEveryShape)
{
    constexpr double Settle = 6.5; ///< Seconds for the lane to learn a new exercise.
    constexpr double Flight = 4;
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {720, 1560}, {960, 1280}}) {
        for (const bool hasBanner : {true, false}) {
            const std::string remote = fmt::format(
                R"({{"on_banner": {}, "time_booster_fly": {}, "time_booster_delay": 1000}})", hasBanner, Flight);
            Driver game = InGym({.customer = 9}, {.screenSize = size, .remoteJson = remote});
            PoseTrainee(game);
            for (int index = 0; index < DataManager::ExercisesAsset().Count(); ++index) {
                ExerciseData& exercise = DataManager::ExercisesAsset().At(index);
                SCOPED_TRACE(
                    fmt::format("{} at {}x{}{}", exercise.id, size.x, size.y, hasBanner ? " with the banner" : ""));
                PostEvent(EventID::OnChangeExercies, exercise);
                game.Wait(Settle);
                game.Find("UiBooster")->Require<UiBooster>().ShowItem(TypeBooster::Income);
                int covered = 0, seen = 0;
                for (double flown = 0; flown < Flight; flown += 1.0 / 20) {
                    game.Frames(3);
                    const Box offer = OfferOnScreen(game);
                    seen += !offer.IsEmpty();
                    for (const Box& part : TraineeHeadAndHands(game)) {
                        const Box shared = offer.Intersection(part);
                        covered += shared.size.x > 0 && shared.size.y > 0;
                    }
                }
                EXPECT_GT(seen, 0);
                EXPECT_EQ(covered, 0);
            }
        }
    }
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
