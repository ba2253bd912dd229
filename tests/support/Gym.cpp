/*
 * Brings a game to the gym and measures what it shows there. InGym builds the save through SavedAt
 * and then has EnterGym get past the launch; the other helpers work on a game that is already
 * running. Screen boxes are given as their least corner and their size.
 */
#include "support/Gym.h"

#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "game/data/save/DataManager.h"
#include "providers/ads/HouseAds.h"
#include "scenes/figure/Skeleton.h"

namespace liftora {

double TakeEarnings(Driver& game, int gymLoads)
{
    constexpr double LongestFlight = 2.5;
    constexpr double Gift = 100;
    game.Wait(LongestFlight);
    // Reading also empties the wallet, so a second call counts only newer money. 350 coins after
    // one load give 250.
    return std::exchange(DataManager::UserData()->coin, 0) - gymLoads * Gift;
}

void EnterGym(Driver& game)
{
    const auto isInGym = [&game] { return game.Count("ItemExercises") > 0; };
    // The ad that ends a launch's loading holds the gym still, unbuilt, until it is closed.
    ASSERT_TRUE(game.WaitUntil([&] { return isInGym() || !game.Ad().empty(); })) << "stuck in " << game.Scene();
    if (!game.Ad().empty())
        game.Tap("Ad/closeBtn");
    ASSERT_TRUE(game.WaitUntil(isInGym)) << "stuck in " << game.Scene();
    game.Wait(0.3);
}

Driver InGym(const Progress& progress, DriverOptions options)
{
    Driver game(SavedAt(progress, std::move(options)));
    EnterGym(game);
    return game;
}

void PoseTrainee(Driver& game)
{
    if (Object* model = game.Find("Trainee/Model"))
        model->Require<Animator>().alwaysPose = true;
}

std::vector<Box> TraineeHeadAndHands(const Driver& game)
{
    constexpr float FistRadius = 0.1f; ///< With the fingers around a bar.
    const Object* trainee = game.Find("Trainee");
    const auto* skeleton = trainee ? trainee->FindInChildren<rig::Skeleton>() : nullptr;
    const Camera* camera = Camera::Main();
    if (!skeleton || !camera)
        return {};
    // The corners of a box around a part, in the space of its bone, which is not turned at rest.
    const auto onScreen = [camera](const Object& bone, Vec3 center, Vec3 radii) {
        Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the signs: corner 5, binary 101, is (1, -1, 1).
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec2 point(camera->WorldToScreen(bone.ToWorld(center + sign * radii)));
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
        return Box{least, most - least};
    };
    const Object& head = *skeleton->bones.at(rig::Head);
    // The head's center is given for the model at rest, so the bone's own rest position is taken
    // off to get it in the bone's space.
    std::vector<Box> parts{onScreen(head, rig::HeadCenter - rig::RestPosition(rig::Head), rig::HeadRadii)};
    for (const rig::Bone hand : {rig::HandR, rig::HandL})
        parts.push_back(onScreen(*skeleton->bones.at(hand), Vec3(0), Vec3(FistRadius)));
    return parts;
}

Box UnturnedBox(const PlacedObject& placed)
{
    // The lengths of the matrix's first two columns are its scale without its turn. A 100 by 20
    // rectangle at scale 2 gives 200 by 40 at any angle, around the center of the turned box.
    const Vec2 size
        = placed.bounds.size * Vec2(glm::length(Vec2(placed.toScreen[0])), glm::length(Vec2(placed.toScreen[1])));
    return {placed.ScreenBox().Center() - size / 2.0f, size};
}

bool WatchAd(Driver& game)
{
    if (game.Ad() != "REWARDED")
        return false;
    game.Wait(HouseAds::RewardSeconds);
    return bool(game.Tap("Ad/closeBtn"));
}

HouseAds& TheAds()
{
    // A cast to a reference throws std::bad_cast if another kind of mediation is in service.
    return dynamic_cast<HouseAds&>(Service<AdMediation>());
}

} // namespace liftora
