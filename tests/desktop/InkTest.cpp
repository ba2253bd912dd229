// Looks close up, as the screen draws them, at the places of a figure where two parts meet, for ink that shows where
// the parts meet rather than where the figure's outline is.

#include "desktop/Screenshot.h"
#include "engine/world/Camera.h"
#include "scenes/figure/Skeleton.h"
#include "support/Fight.h"
#include "support/Gym.h"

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

/// How many pixels of the crop are bright and have ink every way round them within a few pixels: what lies behind the
/// figure, seen through a hole in its outline, rather than through a gap between its parts.
int PixelsThroughTheInk(const Screenshot& shot, const Crop& crop)
{
    constexpr int Reach = 4;
    const auto isInk = [&shot](int x, int y) { return Brightness(shot.PixelAt(x, y)) < 0.25f; };
    int through = 0;
    for (int y = crop.least.y; y < crop.most.y; ++y) {
        for (int x = crop.least.x; x < crop.most.x; ++x) {
            if (Brightness(shot.PixelAt(x, y)) < 0.6f)
                continue;
            bool isWithin = true;
            for (const glm::ivec2 way :
                {glm::ivec2{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
                bool isInkThatWay = false;
                for (int step = 1; step <= Reach && !isInkThatWay; ++step)
                    isInkThatWay = isInk(x + way.x * step, y + way.y * step);
                isWithin = isWithin && isInkThatWay;
            }
            through += isWithin;
        }
    }
    return through;
}

/// Behind each ear, where the jaw goes into the neck, the outlines of the head and the neck meet in a narrow corner
/// with the arms' beside them; wherever they leave a gap, the room shows through the ink in specks. The trainee lifts
/// over his head there, at the commonest phone's size, and is watched for a few seconds of the lift.
TEST(Ink, ShowsNothingThroughItBehindTheTraineesEars)
{
    constexpr int Moments = 16;
    constexpr double Apart = 0.25; // Seconds.
    Driver game = InGym({.customer = 1, .level = 8}, {.screenSize = {1080, 2400}});
    PoseTrainee(game);
    Screenshot shot;
    const auto* skeleton = game.Find("Trainee") ? game.Find("Trainee")->FindInChildren<rig::Skeleton>() : nullptr;
    ASSERT_TRUE(skeleton);
    const Object& head = *skeleton->bones.at(rig::Head);
    for (int moment = 0; moment < Moments; ++moment) {
        game.Wait(Apart);
        shot.Take();
        for (const float side : {-1.0f, 1.0f}) {
            const Crop crop
                = OnScreen(head, Vec3(side * 0.25f, 1.56f, 0) - rig::RestPosition(rig::Head), {0.08f, 0.09f, 0});
            EXPECT_EQ(PixelsThroughTheInk(shot, crop), 0)
                << "at " << (moment + 1) * Apart << " s, from " << crop.least.x << ", " << crop.least.y << " to "
                << crop.most.x << ", " << crop.most.y;
        }
    }
}

/// How many rows of the crop hold a pixel as dark as the ink.
int InkedRows(const Screenshot& shot, const Crop& crop)
{
    int inked = 0;
    for (int y = crop.least.y; y < crop.most.y; ++y) {
        bool isInked = false;
        for (int x = crop.least.x; x < crop.most.x && !isInked; ++x)
            isInked = Brightness(shot.PixelAt(x, y)) < 0.25f;
        inked += isInked;
    }
    return inked;
}

/// Up each side of the trunk, from the waist to below the armpit, where the arms hang beside it at rest but are lifted
/// away while the trainee presses: the outline there is the figure's own, against the floor behind it, and runs
/// unbroken.
TEST(Ink, OutlinesTheTraineesFlanksWhileHePressesOverhead)
{
    Driver game = InGym({.customer = 1, .level = 8}, {.screenSize = {1080, 2400}});
    PoseTrainee(game);
    game.Wait(1);
    Screenshot shot;
    shot.Take();
    const auto* skeleton = game.Find("Trainee") ? game.Find("Trainee")->FindInChildren<rig::Skeleton>() : nullptr;
    ASSERT_TRUE(skeleton);
    const Object& chest = *skeleton->bones.at(rig::Chest);
    for (const float side : {-1.0f, 1.0f}) {
        const Crop crop
            = OnScreen(chest, Vec3(side * 0.3f, 1.08f, 0) - rig::RestPosition(rig::Chest), {0.2f, 0.08f, 0});
        const int rows = crop.most.y - crop.least.y;
        EXPECT_GT(rows, 10);
        EXPECT_EQ(InkedRows(shot, crop), rows)
            << "from " << crop.least.x << ", " << crop.least.y << " to " << crop.most.x << ", " << crop.most.y;
    }
}

} // namespace
} // namespace liftora
