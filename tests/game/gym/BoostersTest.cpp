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

/// What the offer did while it was watched.
struct Flight {
    Box flown; ///< All that it covered.
    int covered = 0; ///< Frames in which it lay over the trainee's head or hands.
    float longestStep = 0; ///< Pixels that its centre moved in one frame, at most.
};

/// Watches the offer, two frames at a time, for `seconds` of real time.
Flight Watch(Driver& game, double seconds)
{
    Flight flight;
    std::optional<Vec2> last;
    for (double watched = 0; watched < seconds; watched += 2 * Time::Step) {
        game.Frames(2);
        const Box offer = OfferOnScreen(game);
        if (!offer.IsEmpty()) {
            const Vec2 least = flight.flown.IsEmpty() ? offer.min : glm::min(flight.flown.min, offer.min);
            const Vec2 most = flight.flown.IsEmpty() ? offer.Max() : glm::max(flight.flown.Max(), offer.Max());
            flight.flown = {least, most - least};
            if (last)
                flight.longestStep = std::max(flight.longestStep, glm::distance(*last, offer.Center()) / 2);
        }
        last = offer.IsEmpty() ? std::nullopt : std::optional(offer.Center());
        const bool isOver = std::ranges::any_of(TraineeHeadAndHands(game), [&offer](const Box& part) {
            const Box shared = offer.Intersection(part);
            return shared.size.x > 0 && shared.size.y > 0;
        });
        flight.covered += isOver;
    }
    return flight;
}

/// Each build of trainee, at each shape of screen with and without the banner.
void ForEachTraineeAndScreen(const std::function<void(const Progress&, DriverOptions)>& run, std::string remote)
{
    const struct {
        const char* build;
        Progress progress;
    } builds[]{{"scrawny", {.level = 1}}, {"huge", {.customer = 9, .fullyTrained = true}}};
    for (const auto& [build, progress] : builds) {
        for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {720, 1560}, {960, 1280}}) {
            for (const bool hasBanner : {true, false}) {
                SCOPED_TRACE(fmt::format("{}x{}{}, {}", size.x, size.y, hasBanner ? " with the banner" : "", build));
                const std::string remoteJson = fmt::format(R"({{"on_banner": {}, {})", hasBanner, remote.substr(1));
                run(progress, {.screenSize = size, .remoteJson = remoteJson});
            }
        }
    }
}

constexpr double FlightTime = 3; ///< Seconds.

/// From the first frame that the gym shows or an exercise is chosen: the offer flies over at least half the screen's
/// width and never over the trainee's head or hands, whatever the exercise, his build, the screen or the banner.
TEST(Boosters, CrossTheScreenClearOfTheTraineesHeadAndHandsFromTheFirstFrame)
{
    const std::string remote = fmt::format(R"({{"time_booster_fly": {}, "time_booster_delay": 1000}})", FlightTime);
    ForEachTraineeAndScreen(
        [](const Progress& progress, DriverOptions options) {
            const int width = options.screenSize.x;
            Driver game = InGym(progress, std::move(options));
            PoseTrainee(game);
            for (int index = -1; index < DataManager::ExercisesAsset().Count(); ++index) {
                // First as the gym shows, before he has done anything.
                SCOPED_TRACE(index < 0 ? "the first" : DataManager::ExercisesAsset().At(index).id);
                if (index >= 0)
                    PostEvent(EventID::OnChangeExercies, DataManager::ExercisesAsset().At(index));
                game.Frames(1);
                game.Find("UiBooster")->Require<UiBooster>().ShowItem(TypeBooster::Income);
                const Flight flight = Watch(game, FlightTime - 0.1);
                EXPECT_GE(flight.flown.size.x, float(width) / 2);
                EXPECT_EQ(flight.covered, 0);
                game.Wait(0.2);
            }
        },
        remote);
}

/// However soon after the gym shows the first offer comes, it keeps clear of him.
TEST(Boosters, OfferedAsTheGymShowsKeepClearOfTheTrainee)
{
    for (const double delay : {0.02, 0.3, 0.6}) {
        SCOPED_TRACE(fmt::format("{} s after the gym shows", delay));
        const std::string remote
            = fmt::format(R"({{"time_booster_fly": {}, "time_booster_delay": {}}})", FlightTime, delay);
        ForEachTraineeAndScreen(
            [](const Progress& progress, DriverOptions options) {
                Driver game(SavedAt(progress, std::move(options)));
                ASSERT_TRUE(game.WaitUntil([&game] { return game.Find("ItemRewardAds"); }, 20));
                PoseTrainee(game);
                const Flight flight = Watch(game, FlightTime);
                EXPECT_EQ(flight.covered, 0);
            },
            remote);
    }
}

/// An offer in flight when the exercise changes takes up the lane that keeps clear of the new one by gliding to it,
/// never faster than it flies.
TEST(Boosters, RouteAnOfferInFlightToTheNewLaneWithoutAJump)
{
    const std::string remote = fmt::format(R"({{"time_booster_fly": {}, "time_booster_delay": 1000}})", 2 * FlightTime);
    ForEachTraineeAndScreen(
        [](const Progress& progress, DriverOptions options) {
            Driver game = InGym(progress, std::move(options));
            PoseTrainee(game);
            for (int index = 0; index < DataManager::ExercisesAsset().Count(); ++index) {
                SCOPED_TRACE(DataManager::ExercisesAsset().At(index).id);
                game.Find("UiBooster")->Require<UiBooster>().ShowItem(TypeBooster::Income);
                const Flight before = Watch(game, FlightTime / 2);
                const ExerciseData& next
                    = DataManager::ExercisesAsset().At((index + 1) % DataManager::ExercisesAsset().Count());
                PostEvent(EventID::OnChangeExercies, next);
                const Flight after = Watch(game, FlightTime);
                EXPECT_LE(after.longestStep, before.longestStep * 1.25f);
                game.Wait(2 * FlightTime);
            }
        },
        remote);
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
