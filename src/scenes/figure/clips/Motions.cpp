/*
 * Describes the fighting idle, the walk and the moods as functions from a phase to a pose. They
 * are built from whole turns of Wave and whole repetitions of Rep, so the pose at phase 1 equals
 * that at phase 0 and the clip loops without a jump. A new term must keep to that rule.
 */
#include "scenes/figure/clips/Controllers.h"

#include <cmath>

namespace liftora::motions {

Pose Breathe(float phase)
{
    const float breath = Wave(phase, 2), sway = Wave(phase);
    Expression face = faces::Calm;
    // A blink: the eyes are down to 0.1 at phase 0.7 and open again 1/35 of the cycle to either
    // side.
    face.eyes = Lerp(0.1f, 1.0f, std::abs(phase - 0.7f) * 35);
    return Pose()
        .Hips({0.018f * sway, 0.765f + 0.006f * breath, 0}, {0, 0, 1.5f * sway})
        .Chest({-1.5f * breath, 2 * sway, -2 * sway})
        .Head({breath, 7 * Wave(phase + 0.15f), 0})
        .Hands({0.43f, 0.64f + 0.012f * breath, 0.07f})
        .Face(face);
}

Pose Walk(float phase)
{
    // A foot is lifted only while it travels forwards. At phase 0 the right one passes at its full
    // height of 0.13 and the hips are highest; at 0.25 it is farthest ahead, both soles are down
    // and the hips are lowest.
    const float stride = Wave(phase), lift = Wave(phase + 0.25f);
    return Pose()
        .Hips({0, 0.735f + 0.025f * Wave(phase + 0.125f, 2), 0}, {5, -8 * stride, 0})
        .Chest({0, 16 * stride, 0})
        .Head({-3, -8 * stride, 0})
        .RightFoot({0.13f, 0.13f * Clamp01(lift), 0.25f * stride}, -18 * stride)
        .LeftFoot({-0.13f, 0.13f * Clamp01(-lift), -0.25f * stride}, 18 * stride)
        .RightHand({0.41f, 0.72f - 0.05f * stride, 0.1f - 0.28f * stride})
        .LeftHand({-0.41f, 0.72f + 0.05f * stride, 0.1f + 0.28f * stride});
}

Pose Guard(float phase)
{
    // The hands trail the bounce by 0.04 and 0.08 of the phase, so the body does not move as one
    // block.
    const float bounce = Wave(phase, 2), weave = Wave(phase);
    return Pose()
        .Hips({0.025f * weave, 0.715f + 0.022f * bounce, 0}, {4, 22, 0})
        .Chest({3, 2, -2 * weave})
        .Head({0, GuardGlance - 24, 2 * weave})
        .LeftFoot({-0.19f, 0, 0.17f})
        .RightFoot({0.21f, 0, -0.17f})
        .LeftHand({-0.15f, 1.2f + 0.03f * Wave(phase - 0.04f, 2), 0.5f})
        .RightHand({0.33f, 1.19f + 0.03f * Wave(phase - 0.08f, 2), 0.31f})
        .Elbows({0.5f, -1, -0.2f})
        .Face(faces::Keen);
}

Pose Flex(float phase)
{
    // Two squeezes fit into one turn of the body, as Rep wraps its phase.
    const float squeeze = Rep(phase * 2), turn = Wave(phase);
    return Pose()
        .Hips({0, 0.755f - 0.035f * squeeze, 0}, {0, 6 * turn, 0})
        .Chest({-4 * squeeze, 0, 0})
        .Head({-3, 18 * turn, 0})
        .Feet({0.24f, 0, 0})
        .Hands(Lerp(Vec3(0.8f, 1.58f, 0.1f), Vec3(0.6f, 1.6f, 0.08f), squeeze))
        .Elbows({0.6f, -1, 0})
        .Face(Mix(faces::Keen, faces::Joy, squeeze));
}

Pose JumpForJoy(float phase)
{
    // One sine drives both halves: the first is the flight, peaking with the hips at 1.02, and the
    // second the crouch, down to 0.65 with the feet on the ground.
    const float air = Clamp01(Wave(phase)), crouch = Clamp01(-Wave(phase));
    return Pose()
        .Hips({0, 0.76f + 0.26f * air - 0.11f * crouch, 0}, {6 * crouch - 3 * air, 0, 0})
        .Head({-10 * air, 0, 0})
        .Feet({0.19f, 0.28f * air, -0.05f * air}, 30 * air)
        .Hands({0.6f, 1.88f + 0.33f * air - 0.3f * crouch, 0.1f})
        .Elbows({1, -0.6f, 0})
        .Face(faces::Joy);
}

Pose PumpFist(float phase)
{
    const float up = Rep(phase);
    return Pose()
        .Hips({0, 0.72f + 0.045f * up, 0}, {0, 0, 3 * up})
        .Chest({-4 * up, 0, 6 * up})
        .Head({-10 * up, 8, 0})
        .Feet({0.23f, 0, 0})
        .RightHand(Lerp(Vec3(0.55f, 1.45f, 0.25f), Vec3(0.48f, 2.08f, 0.1f), up))
        .RightElbow({1, -1, 0})
        .LeftHand({-0.36f, 0.88f, 0.06f})
        .LeftElbow({-1, 0, -0.3f})
        .Face(faces::Joy);
}

Pose Sulk(float phase)
{
    const float sigh = Wave(phase);
    return Pose()
        .Hips({0, 0.735f + 0.008f * sigh, -0.03f}, {5, 0, 0})
        .Chest({10 + 2 * sigh, 0, 0})
        .Head({4, 14 * Wave(phase, 2), 4})
        .Feet({0.14f, 0, 0})
        .Hands({0.36f, 0.57f + 0.01f * sigh, 0.2f})
        .Face(faces::Sad);
}

} // namespace liftora::motions
