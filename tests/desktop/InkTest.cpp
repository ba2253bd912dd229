// Looks close up, as the screen draws them, at the places of a figure where two parts meet, for ink that shows where
// the parts meet rather than where the figure's outline is.

#include "desktop/Screenshot.h"
#include "engine/world/Camera.h"
#include "scenes/figure/Skeleton.h"
#include "support/Fight.h"

namespace liftora {
namespace {

/// Pixels from the top left, the least corner included and the most not.
struct Crop {
    glm::ivec2 least, most;
};

/// The pixels that a box about `center`, in the space of `bone`, covers on the screen.
Crop OnScreen(const Object& bone, Vec3 center, Vec3 radii)
{
    const Camera& camera = *Camera::Main();
    const float height = float(ThisDevice().screenSize.y);
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec2 point(camera.WorldToScreen(bone.ToWorld(center + sign * radii)));
        least = glm::min(least, Vec2(point.x, height - point.y));
        most = glm::max(most, Vec2(point.x, height - point.y));
    }
    return {glm::ivec2(glm::floor(least)), glm::ivec2(glm::ceil(most))};
}

float Brightness(Color color)
{
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

/// How many columns of the crop hold a pixel of ink: one far darker than the skin around it, as the ink is, and as a
/// pixel half covered by a line of ink still is.
int InkedColumns(const Screenshot& shot, const Crop& crop)
{
    std::vector<float> all;
    for (int y = crop.least.y; y < crop.most.y; ++y) {
        for (int x = crop.least.x; x < crop.most.x; ++x)
            all.push_back(Brightness(shot.PixelAt(x, y)));
    }
    if (all.empty())
        return 0;
    std::ranges::nth_element(all, all.begin() + std::ptrdiff_t(all.size() / 2));
    const float skin = all[all.size() / 2];
    int inked = 0;
    for (int x = crop.least.x; x < crop.most.x; ++x) {
        bool isInked = false;
        for (int y = crop.least.y; y < crop.most.y && !isInked; ++y)
            isInked = Brightness(shot.PixelAt(x, y)) < skin / 2;
        inked += isInked;
    }
    return inked;
}

void LookUnderTheJawsInTheSecondFight(glm::ivec2 size)
{
    Driver game = InGym({.level = 6}, {.screenSize = size});
    ASSERT_TAP(game, "UIMainScreen/fightBtn");
    ASSERT_TAP(game, "UIFighting/fightBtn");
    FightToResult(game);
    ASSERT_TAP(game, "btnNext");
    ASSERT_TRUE(game.WaitFor("fightButton"));
    game.Wait(0.5);
    Screenshot shot;
    if (const char* folder = std::getenv("LIFTORA_SHOTS"))
        shot.Save(fmt::format("{}/second-fight-jaws.{}x{}.png", folder, size.x, size.y));
    else
        shot.Take();

    const Vec3 chin = rig::HeadCenter - rig::RestPosition(rig::Head) - Vec3(0, rig::HeadRadii.y, 0);
    for (const char* fighter : {"Player", "Opponent"}) {
        SCOPED_TRACE(fighter);
        const auto* skeleton = game.Find(fighter) ? game.Find(fighter)->FindInChildren<rig::Skeleton>() : nullptr;
        ASSERT_TRUE(skeleton);
        const Crop crop = OnScreen(*skeleton->bones.at(rig::Head), chin, {rig::HeadRadii.x * 0.3f, 0.05f, 0});
        EXPECT_GT(crop.most.x - crop.least.x, 10);
        EXPECT_EQ(InkedColumns(shot, crop), 0) << "of " << crop.most.x - crop.least.x << " from " << crop.least.x
                                               << ", " << crop.least.y << " to " << crop.most.x << ", " << crop.most.y;
    }
}

/// Under the chin, across the middle of the neck, where the head meets it: a line of ink there is the seam of two
/// parts, dashed where it comes out from under the head. The commonest phone's screen shows the fighters biggest.
TEST(Ink, LeavesNoLineUnderAFightersJawAcrossTheNeck)
{
    for (const glm::ivec2 size : {glm::ivec2{1080, 2400}, {960, 1280}, {720, 1560}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        LookUnderTheJawsInTheSecondFight(size);
    }
}

} // namespace
} // namespace liftora
