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

/// From the first frame that the gym shows or an exercise is chosen: the offer flies over at least half the screen's
/// width and never over the trainee's head or hands, whatever the exercise, his build, the screen or the banner.
TEST(Boosters, CrossTheScreenClearOfTheTraineesHeadAndHandsFromTheFirstFrame)
{
    constexpr double Flight = 3;
    const struct {
        const char* build;
        Progress progress;
    } builds[]{{"scrawny", {.level = 1}}, {"huge", {.customer = 9, .fullyTrained = true}}};
    for (const auto& [build, progress] : builds) {
        for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {720, 1560}, {960, 1280}}) {
            for (const bool hasBanner : {true, false}) {
                const std::string remote = fmt::format(
                    R"({{"on_banner": {}, "time_booster_fly": {}, "time_booster_delay": 1000}})", hasBanner, Flight);
                Driver game = InGym(progress, {.screenSize = size, .remoteJson = remote});
                PoseTrainee(game);
                for (int index = -1; index < DataManager::ExercisesAsset().Count(); ++index) {
                    // First as the gym shows, before he has done anything.
                    const std::string exercise = index < 0 ? "the first" : DataManager::ExercisesAsset().At(index).id;
                    SCOPED_TRACE(fmt::format(
                        "{} at {}x{}{}, {}", exercise, size.x, size.y, hasBanner ? " with the banner" : "", build));
                    if (index >= 0)
                        PostEvent(EventID::OnChangeExercies, DataManager::ExercisesAsset().At(index));
                    game.Frames(1);
                    game.Find("UiBooster")->Require<UiBooster>().ShowItem(TypeBooster::Income);
                    int covered = 0;
                    Box flown;
                    for (double seconds = 0; seconds < Flight - 0.1; seconds += 1.0 / 30) {
                        game.Frames(2);
                        const Box offer = OfferOnScreen(game);
                        if (!offer.IsEmpty()) {
                            const Vec2 least = flown.IsEmpty() ? offer.min : glm::min(flown.min, offer.min);
                            flown
                                = {least, (flown.IsEmpty() ? offer.Max() : glm::max(flown.Max(), offer.Max())) - least};
                        }
                        for (const Box& part : TraineeHeadAndHands(game)) {
                            const Box shared = offer.Intersection(part);
                            covered += shared.size.x > 0 && shared.size.y > 0;
                        }
                    }
                    EXPECT_GE(flown.size.x, float(size.x) / 2);
                    EXPECT_EQ(covered, 0);
                    game.Wait(0.2);
                }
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
