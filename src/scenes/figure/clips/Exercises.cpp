/*
 * Holds the motion of each exercise as a function from phase to pose, and builds the gym's
 * controller from them. A motion places hips, hands and feet, gives directions for elbows and
 * knees, and, where a machine is used, moves its part in step. Positions of equipment come from
 * shared station constants, so that body and machine meet. The table near the end ties each
 * function to its exercise name and cycle length, and both public functions read that table.
 */
#include "scenes/figure/clips/Exercises.h"

#include "scenes/figure/clips/Controllers.h"

#include <cmath>

namespace liftora {
namespace {

// From 0 for a keen face to 1 for a strained one.
Expression Effort(float amount)
{
    return Mix(faces::Keen, faces::Strain, amount);
}

/// The point `length` from `from`, swung forwards by `degrees` from straight down.
Vec3 Swung(Vec3 from, float degrees, float length)
{
    // The angle is negated because a positive turn about x would swing a hanging point backwards.
    // At 90 degrees the point lies straight ahead of `from`.
    return from + FromEuler({-degrees, 0, 0}) * Vec3(0, -length, 0);
}

Pose OverheadPress(float phase)
{
    // `passing` is 0 at both ends and 1 halfway up. There the chest leans back and the hands reach
    // z 0.425, to bring the bar around the face, whose front is at about 0.275.
    const float up = Rep(phase), passing = Wave(up / 2);
    // The knees give only in the lowest third: the dip is 1 at the bottom and gone once `up`
    // reaches 1/3.
    const float dip = Clamp01(1 - up * 3);
    return Pose()
        .Hips({0, 0.772f - 0.06f * dip, 0})
        .Chest({-5 * passing, 0, 0})
        .Head({-12 * up, 0, 0})
        .Feet({0.21f, 0, 0})
        .Hands({0.52f, Lerp(1.3f, 2.08f, up), 0.34f + 0.11f * passing - 0.05f * up})
        .Elbows({0.8f, -1, 0.1f})
        .Face(Effort(passing));
}

Pose BicepsCurl(float phase)
{
    // The right arm curls in the first half of the cycle and the left in the second. Clamping
    // holds the waiting arm at an end of its repetition.
    const float right = Rep(Clamp01(phase * 2)), left = Rep(Clamp01(phase * 2 - 1));
    // Swings the fist around a nearly still elbow, from 24 to 138 degrees, which lifts it from
    // about 0.67 to 1.25. The radius of 0.355 stays just within the length of the forearm.
    const auto hand = [](float curl) {
        return Swung({0.47f - 0.04f * curl, 0.99f, 0.05f + 0.06f * curl}, Lerp(24.0f, 138.0f, curl), 0.355f);
    };
    return Pose()
        .Stage(14)
        .Chest({-2 * (right + left), 0, 3 * (right - left)})
        .Head({5 * (right + left), 20 * (right - left) - 6, 0})
        .Feet({0.2f, 0, 0})
        .RightHand(hand(right))
        .LeftHand(Pose::Mirror(hand(left)))
        .Elbows({0.35f, -1, -1})
        .Face(Effort(right + left));
}

Pose Squat(float phase)
{
    const float down = 1 - Rep(phase + 0.45f);
    Pose pose;
    // The hips sink and move back while the trunk tips forwards, which keeps the weight over the
    // feet. The head turns back up against the tilt.
    pose.Stage(24).Hips({0, Lerp(0.76f, 0.44f, down), -0.19f * down}, {4 + 24 * down, 0, 0}).Head({-20 * down, -8, 0});
    pose.Feet({0.25f, 0, 0}).Knees({0.55f, 0, 1}).Elbows({0.4f, -1, -0.3f}).Face(Effort(down));
    // The hands come last, because their place on the bar behind the shoulders is worked out from
    // the hips set above.
    return pose.Hands(pose.OnChest({0.66f, 1.38f, -0.22f}));
}

Pose HeavyBag(float phase)
{
    // Rises and falls within 0.16 of its moment; the power sharpens the peak, so halfway there it
    // is 0.38 and not 0.5. The two punches span 0.04 to 0.36 and 0.54 to 0.86, so they never
    // overlap and both are 0 where the clip loops.
    const auto punch = [&](float at) { return std::pow(Clamp01(1 - std::abs(phase - at) / 0.16f), 1.4f); };
    const float left = punch(0.2f), right = punch(0.7f);
    const Pose guard = motions::Guard(phase);
    Pose jab = guard, cross = guard;
    jab.Hips({0, 0.71f, 0.05f}, {6, 26, 0}).Head({0, -4, 0}).LeftHand({-0.12f, 1.3f, 0.8f}).Face(faces::Strain);
    cross.Hips({0, 0.7f, 0.07f}, {8, -18, 0}).Head({0, 36, 0}).RightHand({0.1f, 1.28f, 0.8f}).Face(faces::Shout);
    // Two swings a cycle, timed to the punches: the bag is at 0 degrees at phases 0.2 and 0.7,
    // when the fists land, and 8 degrees away a quarter cycle later.
    const float swing = 4 - 4 * Wave(phase - 0.075f, 2);
    return Pose::Mix(Pose::Mix(guard, jab, left), cross, right)
        .Stage(-66, {0.48f, 0, -0.1f})
        .Prop(station::BagPivot, {-swing, 0, 2 * Wave(phase)});
}

Pose TreadmillRun(float phase)
{
    // The foot is on the belt from about 0.19 to 0.65 of its own cycle, while it mostly travels
    // backwards. It is fully raised as it swings forwards through the middle.
    const auto foot = [](float x, float at) {
        return Vec3(x, station::TreadHeight + 0.24f * Clamp01(Wave(at + 0.33f) + 0.15f), 0.3f * Wave(at) - 0.04f);
    };
    const float stride = Wave(phase);
    // Hips, chest and head turn by -8, 18 and -10 times the stride, which adds up to 0, so the
    // face holds its direction. Each arm swings against the leg of its side, and the hips bob
    // twice a cycle, once a step.
    return Pose()
        .Stage(52, {-0.1f, 0, 0})
        .Hips({0, station::TreadHeight + 0.72f - 0.035f * Wave(phase + 0.125f, 2), 0}, {9, -8 * stride, 0})
        .Chest({0, 18 * stride, 0})
        .Head({-7, -10 * stride - 14, 0})
        .RightFoot(foot(0.12f, phase), 14 - 26 * stride)
        .LeftFoot(foot(-0.12f, phase + 0.5f), 14 + 26 * stride)
        .RightHand({0.38f, 1.17f - 0.12f * stride, 0.24f - 0.24f * stride})
        .LeftHand({-0.38f, 1.17f + 0.12f * stride, 0.24f + 0.24f * stride})
        .Elbows({0.3f, -0.6f, -1})
        .Face(Mix(faces::Keen, faces::Shout, 0.35f + 0.25f * stride));
}

Pose Deadlift(float phase)
{
    // At the bottom the hands are one plate radius above the floor, so the plates rest on it.
    // Squaring `up` delays the shout: halfway up it is only a quarter there.
    const float up = Rep(phase);
    return Pose()
        .Stage(20)
        .Hips({0, Lerp(0.6f, 0.77f, up), Lerp(-0.22f, 0.0f, up)}, {Lerp(46.0f, -4.0f, up), 0, 0})
        .Head({Lerp(-34.0f, -2.0f, up), -6, 0})
        .Feet({0.18f, 0, 0})
        .Hands({0.42f, Lerp(station::PlateRadius, 0.66f, up), Lerp(0.29f, 0.22f, up)})
        .Elbows({1, 0, -0.6f})
        .Face(Mix(faces::Strain, faces::Shout, up * up));
}

Pose LateralRaise(float phase)
{
    const float up = Rep(phase);
    // The hands follow an arc of 0.68 around the shoulders, a little less than the 0.72 of a
    // straight arm, so the elbows keep a slight bend. At 92 degrees they end at 1.31, level with
    // the shoulders.
    const float angle = glm::radians(Lerp(16.0f, 92.0f, up));
    return Pose()
        .Hips({0, 0.75f + 0.02f * up, 0}, {4 - 4 * up, 0, 0})
        .Head({-5 * up, 0, 0})
        .Feet({0.19f, 0, 0})
        .Hands({rig::ShoulderX + 0.68f * std::sin(angle), 1.29f - 0.68f * std::cos(angle), 0.13f})
        .Elbows({0, 0, -1})
        .Face(Effort(up));
}

Pose InnerThighSqueezes(float phase)
{
    const float squeeze = Rep(phase);
    const float spread = glm::radians(Lerp(52.0f, 17.0f, squeeze));
    // The direction of the thighs seen from above. Feet and knees both use it, so the legs open
    // and close as one piece, from 52 degrees down to 17.
    const Vec3 way(std::sin(spread), 0, std::cos(spread));
    return Pose()
        .Stage(14)
        .Hips({0, station::SeatHeight + 0.16f, -0.05f}, {-6 + 4 * squeeze, 0, 0})
        .Chest({4 * squeeze, 0, 0})
        .Feet(Vec3(rig::HipX, 0.09f, -0.05f) + way * 0.33f)
        .Knees(way + Vec3(0, 1, 0))
        .Hands({0.52f, 0.6f, -0.08f})
        .Elbows({1, 0, -0.6f})
        .Face(Effort(squeeze));
}

Pose KettlebellSwing(float phase)
{
    const float up = 0.5f - 0.5f * Wave(phase + 0.25f);
    // Squared, so that the hips straighten ahead of the arms: at half height only a quarter of the
    // hinge is left.
    const float hinge = (1 - up) * (1 - up);
    const float swing = Lerp(4.0f, 88.0f, up);
    Pose pose;
    pose.Stage(42, {-0.15f, 0, 0}).Hips({0, 0.755f - 0.09f * hinge, -0.2f * hinge}, {44 * hinge - 4 * up, 0, 0});
    pose.Head({-30 * hinge, -14, 0}).Feet({0.3f, 0, 0}).Knees({0.6f, 0, 1}).Elbows({1, -0.3f, -0.3f});
    // Must follow the call that sets the hips, since the shoulders are taken from the pose so far.
    // The grip stays 0.68 from them, within the reach of the arms.
    const Vec3 grip = Swung(pose.OnChest({0, rig::ShoulderY, 0}), swing + 12 * hinge, 0.68f);
    return pose.Hands(grip + Vec3(0.11f, 0, 0)).Bar({-Lerp(-22.0f, 96.0f, up), 0, 0}).Face(Effort(hinge));
}

Pose ExerciseBike(float phase)
{
    // The foot circles the crank from the top at 0 to the front at 0.25, exactly as the crank
    // turns by 360 degrees times the phase. Changing one alone would take the feet off the pedals.
    // The left foot is half a turn behind.
    const auto pedal = [](float x, float at) {
        return station::Crank + Vec3(x, 0.03f, -0.04f) + Vec3(0, Wave(at + 0.25f), Wave(at)) * station::CrankRadius;
    };
    const float push = Wave(phase);
    return Pose()
        .Stage(55, {-0.1f, 0, 0})
        .Hips(station::Saddle + Vec3(0, 0.15f, 0), {16, 0, -2 * push})
        .Chest({6, 3 * push, 4 * push})
        .Head({-18, -16, 0})
        .RightFoot(pedal(0.2f, phase))
        .LeftFoot(pedal(-0.2f, phase + 0.5f))
        .Hands(station::Handlebar)
        .Elbows({0.7f, -1, 0})
        .Prop(station::Crank, {360 * phase, 0, 0})
        .Face(Effort(0.4f + 0.3f * push));
}

Pose BenchPress(float phase)
{
    // The trunk lies back at the angle of the bench, and the head is raised against it. The strain
    // peaks halfway up and fades at both ends.
    const float up = Rep(phase);
    return Pose()
        .Stage(32, {0.1f, 0, 0.15f})
        .Hips({0, station::SeatHeight + 0.16f, 0.15f}, {-station::BenchRecline, 0, 0})
        .Head({24, -10, 0})
        .Feet({0.3f, 0, 0.5f})
        .Knees({0.4f, 1, 0.5f})
        .Hands(Lerp(Vec3(0.54f, 1.03f, 0.06f), Vec3(0.54f, 1.6f, -0.02f), up))
        .Elbows({1, -0.8f, 0})
        .Face(Effort(Wave(up / 2)));
}

Pose PullUp(float phase)
{
    const float up = Rep(phase);
    // The hands stay on the fixed bar while the body rises by 0.54. The feet are measured from the
    // hips, so the legs hang along.
    const float hips = Lerp(0.98f, 1.52f, up);
    return Pose()
        .Stage(10)
        .Hips({0, hips, Lerp(0.06f, 0.04f, up)}, {-7, 0, 0})
        .Head({-8, 0, 0})
        .Feet({0.1f, hips - 0.62f, -0.25f + 0.08f * up}, 50)
        .Hands(station::PullUpBar + Vec3(0.52f, 0, 0))
        .Elbows({1, -0.8f, 0})
        .Face(Effort(up));
}

// The names become state names through `Id`, and the icons use the same ones.
constexpr std::array<ExerciseMotion, 12> Motions{{
    {"Overhead_Press", 1.9f, OverheadPress},
    {"Biceps_Curl", 2.6f, BicepsCurl},
    {"Squat", 2.0f, Squat},
    {"Heavy_Bag", 1.4f, HeavyBag},
    {"Treadmill_Run", 0.9f, TreadmillRun},
    {"Deadlift", 2.1f, Deadlift},
    {"Lateral_Raise", 1.8f, LateralRaise},
    {"Inner_Thigh_Squeezes", 1.7f, InnerThighSqueezes},
    {"Kettlebell_Swing", 1.6f, KettlebellSwing},
    {"Exercise_Bike", 1.0f, ExerciseBike},
    {"Bench_Press", 1.9f, BenchPress},
    {"Pull_Up", 2.0f, PullUp},
}};

} // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const ExerciseMotion> ExerciseMotions()
{
    return Motions;
}

controllers::Shared controllers::Gym()
{
    // Filled while still mutable and handed out as constant, once, on the first call.
    static const Shared controller = [] {
        auto gym = std::make_shared<AnimatorController>();
        gym->states.push_back({"Idle", {Cycle(4.5f, motions::Breathe)}});
        gym->states.push_back({"Walk", {Cycle(0.7f, motions::Walk)}});
        // No fade: the machine is there at once, and the hands must be on it.
        for (const ExerciseMotion& motion : Motions)
            gym->states.push_back({.name = motion.Id(), .clips = {Cycle(motion.length, motion.poseAt)}, .fade = 0});
        return gym;
    }();
    return controller;
}

} // namespace liftora
