/*
 * Poses the figure for a fight and wraps the results in two animator controllers. Small builders
 * start from the idle stance, adjust it and pass timed keys to Sequence, which bakes the clip and
 * attaches events such as the one at the moment of a hit. Fighter gathers the full-body states,
 * while Flinch turns just two recoil joints. Both controllers are built on first use and shared
 * from then on.
 */
#include "scenes/figure/clips/Controllers.h"

namespace liftora {
namespace {

constexpr float WindUpTime = 0.13f, HitTime = 0.27f, AttackLength = 0.62f;

// The idle cycle at phase 0, so a clip that begins or ends here meets the first frame of the Idle
// state without a jump.
Pose Stance()
{
    return motions::Guard(0);
}

/// Steps in on the front foot, with the hips turned by `twist`.
Pose Lunge(float twist, float lean = 10, float height = 0.69f)
{
    // The hips take 0.6 of the twist and the chest 0.4, and the head turns back by the whole of
    // it, so the gaze holds still. A twist of 42 gives 25.2, 16.8 and GuardGlance - 42. Callers
    // override the striking hand afterwards, as the last setter wins.
    return Stance()
        .Hips({0, height, 0.2f}, {lean, twist * 0.6f, 0})
        .Chest({2, twist * 0.4f, 0})
        .Head({-lean * 0.7f, motions::GuardGlance - twist, 0})
        .LeftFoot({-0.19f, 0, 0.42f})
        .RightFoot({0.21f, 0.04f, -0.08f}, 22)
        .LeftHand({-0.27f, 1.2f, 0.6f})
        .RightHand({0.36f, 1.08f, 0.5f})
        .Face(faces::Shout);
}

/// Leans away before a punch, with the hips turned by `twist`.
Pose Coil(float twist, float height = 0.69f)
{
    // Here the hips take the whole twist, and the head again undoes it.
    return Stance()
        .Hips({0, height, -0.07f}, {0, twist, 0})
        .Head({4, motions::GuardGlance - twist, 0})
        .Face(faces::Strain);
}

Clip Attack(const Pose& windUp, const Pose& hit)
{
    // The hit pose is held from 0.25 to 0.35 s, with the event at 0.27, when the fist has already
    // arrived.
    return Sequence(
        {{0, Stance()}, {WindUpTime, windUp}, {HitTime - 0.02f, hit}, {HitTime + 0.08f, hit}, {AttackLength, Stance()}},
        {{HitTime, "EventAnimAttack"}});
}

std::vector<Clip> Attacks()
{
    // Left-hand blows end on a positive twist and right-hand ones on a negative, which brings the
    // striking shoulder forwards. The cross, for example, goes from 38 to -26.
    return {
        // Jab, cross, two hooks, an uppercut and a body blow.
        Attack(Coil(0).LeftHand({-0.27f, 1.2f, 0.3f}), Lunge(42).LeftHand({-0.04f, 1.5f, 1.06f})),
        Attack(Coil(38).RightHand({0.42f, 1.25f, 0.02f}), Lunge(-26).RightHand({0.04f, 1.52f, 1.06f})),
        Attack(Coil(-18).LeftHand({-0.72f, 1.3f, 0.2f}).LeftElbow({-1, 0, -1}),
            Lunge(52, 14).LeftHand({-0.14f, 1.56f, 1.1f}).LeftElbow({-1, 0.3f, 0})),
        Attack(Coil(44).RightHand({0.74f, 1.35f, -0.05f}).RightElbow({1, 0, -1}),
            Lunge(-32, 14).RightHand({0.14f, 1.56f, 1.1f}).RightElbow({1, 0.3f, 0})),
        Attack(Coil(34, 0.58f).RightHand({0.4f, 0.75f, 0.2f}), Lunge(-28, 8, 0.73f).RightHand({0.02f, 1.44f, 1.08f})),
        Attack(Coil(-10, 0.62f).LeftHand({-0.42f, 0.95f, 0.1f}), Lunge(46, 22, 0.6f).LeftHand({-0.03f, 1.0f, 1.2f})),
    };
}

/// Gathers power, winds up, and lands the last blow in slow motion.
Clip Finisher(const Pose& windUp, const Pose& hit)
{
    Pose gather = Stance();
    gather.Hips({0, 0.62f, -0.05f}, {-6, 0, 0})
        .Head({-12, motions::GuardGlance, 0})
        .Hands({0.62f, 0.9f, 0.1f})
        .Elbows({1, 0, -1});
    gather.Face(faces::Shout);
    // Slow motion starts at 0.76, just after the wind-up pose at 0.72, so it covers the swing. The
    // blow counts at 0.92, a moment before the fist comes to rest at 0.93.
    return Sequence(
        {{0, Stance()}, {0.22f, gather}, {0.45f, gather}, {0.72f, windUp}, {0.93f, hit}, {1.2f, hit}, {1.6f, Stance()}},
        {{0.76f, "EventStartTimeScale"}, {0.92f, "EventAnimAttack"}, {0.97f, "EventAnimAttackFinish"}});
}

Clip RisingUppercut()
{
    Pose hit = Lunge(-34, 2, 0.9f);
    // Both soles are off the ground at the hit, and the hips have risen from 0.52 to 0.9.
    hit.LeftFoot({-0.17f, 0.32f, 0.45f}).RightFoot({0.17f, 0.14f, 0.02f}, 45).RightHand({0, 1.62f, 1.06f});
    return Finisher(Coil(55, 0.52f).RightHand({0.45f, 0.6f, -0.15f}), hit.LeftHand({-0.45f, 1.15f, 0.1f}));
}

Clip Haymaker()
{
    return Finisher(Coil(62, 0.72f).RightHand({0.45f, 1.8f, -0.5f}).RightElbow({1, -0.3f, -1}),
        Lunge(-36, 20, 0.66f).RightHand({0, 1.56f, 1.12f}).RightElbow({1, 0.6f, 0}).LeftHand({-0.5f, 1.0f, 0.1f}));
}

Pose Reeling()
{
    return Stance()
        .Hips({0, 0.76f, -0.14f}, {-18, 0, 0})
        .Chest({-10, 0, 0})
        .Head({-22, motions::GuardGlance, 0})
        .Hands({0.6f, 1.2f, 0.15f})
        .Face(faces::Out);
}

Pose OnBack(float height)
{
    // A height of 0.17 is lying on the floor. The feet rise 2.4 times as fast as the hips above
    // that, so at 0.27 they are 0.24 up and at 0.17 they touch down.
    return Pose()
        .Hips({0, height, -0.3f}, {-80, 0, 0})
        .Head({2, 40, 0})
        .Hands({0.85f, height - 0.04f, -0.95f})
        .Elbows({0.3f, 0.2f, 1})
        .Feet({0.3f, (height - 0.17f) * 2.4f, 0.26f}, -65)
        .Knees({0.3f, 1, 0.2f})
        .Face(faces::Out);
}

std::vector<Clip> Knockouts()
{
    Pose seated;
    seated.Hips({0, 0.17f, -0.42f}, {-6, 0, 0}).Chest({14, 0, 5}).Head({-4, 35, 14}).Hands({0.55f, 0.14f, -0.3f});
    seated.Feet({0.32f, 0, 0.12f}, -60).Knees({0.3f, 1, 0.2f}).Face(faces::Out);
    Pose bounced = seated;
    bounced.Hips({0, 0.27f, -0.42f}, {-20, 0, 0}).Head({-15, 0, -10});

    // The clips end on the floor instead of in the stance. Mix blends the Stage turns as plain
    // degrees, so 30 to 300 sweeps through 270 degrees and does not take the short way round.
    return {
        Sequence({{0, Stance()}, {0.08f, Reeling()}, {0.3f, OnBack(0.62f)}, {0.48f, OnBack(0.17f)},
            {0.6f, OnBack(0.27f)}, {0.74f, OnBack(0.17f)}}),
        Sequence({{0, Stance()}, {0.08f, Reeling()}, {0.4f, seated}, {0.52f, bounced}, {0.72f, seated}}),
        // He spins while still upright, or his head would sweep through the winner.
        Sequence({{0, Stance()}, {0.08f, Reeling().Stage(30)}, {0.3f, Reeling().Stage(300, {0, 0.3f, -0.2f})},
            {0.44f, OnBack(0.62f).Stage(335, {0, 0, -0.1f})}, {0.58f, OnBack(0.17f).Stage(340, {0, 0, -0.1f})},
            {0.68f, OnBack(0.25f).Stage(340, {0, 0, -0.1f})}, {0.8f, OnBack(0.17f).Stage(340, {0, 0, -0.1f})}}),
    };
}

AnimationClip::Track Recoil(const char* joint, Vec3 degrees)
{
    AnimationClip::Track track{joint};
    // The samples jump to the full turn, decay, swing 8% past rest and settle at 0. A turn of -20
    // degrees runs -20, -18, -11, -4, 1.6, 1.2, 0.
    for (const float share : {0.0f, 1.0f, 0.9f, 0.55f, 0.2f, -0.08f, -0.06f, 0.0f})
        track.rotations.push_back(FromEuler(degrees * share));
    return track;
}

} // namespace

controllers::Shared controllers::Fighter()
{
    static const Shared controller = [] {
        const std::string variant = "Param_fighting";
        auto fighter = std::make_shared<AnimatorController>();
        // Attacks name Idle as the next state, while Knockout, Victory and Lose name none. The
        // attack fade of 0.06 s is shorter than the wind-up of 0.13, so the coil still shows.
        fighter->states = {
            {.name = "Idle", .clips = {Cycle(1.1f, motions::Guard)}},
            {.name = "Attack", .clips = Attacks(), .variantParameter = variant, .next = "Idle", .fade = 0.06f},
            {.name = "Attack_Knockout", .clips = {RisingUppercut()}, .next = "Idle"},
            {.name = "Attack_Knockout_Boss", .clips = {Haymaker()}, .next = "Idle"},
            {.name = "Knockout", .clips = Knockouts(), .variantParameter = variant, .fade = 0.04f},
            {.name = "Victory",
                .clips = {Cycle(0.75f, motions::JumpForJoy), Cycle(3, motions::Flex), Cycle(0.9f, motions::PumpFist)},
                .variantParameter = variant,
                .fade = 0.45f},
            {.name = "Lose", .clips = {Cycle(3, motions::Sulk)}},
        };
        return fighter;
    }();
    return controller;
}

controllers::Shared controllers::Flinch()
{
    static const Shared controller = [] {
        const auto clip = std::make_shared<const AnimationClip>(AnimationClip{
            0.42f, false, {Recoil(rig::ChestRecoil, {-15, 6, 0}), Recoil(rig::HeadRecoil, {-20, 14, 6})}});
        auto flinch = std::make_shared<AnimatorController>();
        // The recoil begins at a turn of zero, so it can start without a fade.
        flinch->states = {{.name = "Steady"}, {.name = "Flinch", .clips = {clip}, .next = "Steady", .fade = 0}};
        return flinch;
    }();
    return controller;
}

} // namespace liftora
