/*
 * Animates the people who do not train: the trainer, a figure that flexes, and the crowd. Small
 * functions turn a phase into a pose, cycles turn them into clips, and the controllers name the
 * clips as states. Each controller is built on the first call and then shared as constant data, so
 * users must not expect a copy of their own.
 */
#include "scenes/figure/clips/Controllers.h"

#include <cmath>

namespace liftora {
namespace {

using Motion = Pose (*)(float);

Pose HandsOnHips(float phase)
{
    return motions::Breathe(phase).Hands({0.33f, 0.88f, 0.07f}).Elbows({1, 0, -0.3f});
}

Pose Clap(float phase, float height)
{
    // One and a half waves with the sign dropped give three claps a cycle, with the hands together
    // at phases 0, 1/3 and 2/3. The clip therefore loops without a jump.
    const float apart = std::abs(Wave(phase, 1.5f));
    return Pose()
        .Hips({0, 0.755f + 0.015f * Wave(phase), 0})
        .Hands({0.12f + 0.17f * apart, height, 0.42f})
        .Elbows({1, -1, 0})
        .Face(faces::Joy);
}

Pose ClapLow(float phase)
{
    return Clap(phase, 1.15f);
}

Pose ClapHigh(float phase)
{
    return Clap(phase, 1.85f);
}

Pose WaveArms(float phase)
{
    // Both hands move the same way and the leading one sinks: at a sway of 1 they are at x 0.77
    // and -0.27, at heights 1.82 and 2.02. The chest leans along.
    const float sway = Wave(phase);
    return Pose()
        .Chest({0, 0, -8 * sway})
        .RightHand({0.52f + 0.25f * sway, 1.92f - 0.1f * sway, 0.1f})
        .LeftHand({-0.52f + 0.25f * sway, 1.92f + 0.1f * sway, 0.1f})
        .Elbows({1, -0.5f, 0})
        .Face(faces::Joy);
}

Pose HoldHead(float phase)
{
    // Replaces the arms of the sulking pose, with the hands at the height of the head and just
    // outside it.
    return motions::Sulk(phase).Hands({0.4f, 1.66f, 0.24f}).Elbows({1, -0.5f, 0.4f});
}

/// `count` clips that go round the motions, every other round left for right.
std::vector<Clip> Variants(int count, float length, const std::vector<Motion>& pool)
{
    // The plain motions come first, then their mirror images. The pool must not be empty, as the
    // index below is taken modulo the length of this list. Twelve clips from four motions give
    // eight different ones, and the last four repeat the first four.
    std::vector<Clip> distinct;
    distinct.reserve(2 * pool.size());
    for (const Motion motion : pool)
        distinct.push_back(Cycle(length, motion));
    for (const Motion motion : pool)
        distinct.push_back(Cycle(length, [motion](float phase) { return motion(phase).Flipped(); }));
    std::vector<Clip> clips;
    clips.reserve(count);
    for (int i = 0; i < count; ++i)
        clips.push_back(distinct[i % distinct.size()]);
    return clips;
}

controllers::Shared Share(std::vector<AnimatorController::State> states)
{
    return std::make_shared<const AnimatorController>(AnimatorController{std::move(states)});
}

} // namespace

controllers::Shared controllers::Trainer()
{
    static const Shared controller = Share({
        {.name = "Idle",
            .clips = {Cycle(6,
                [](float phase) {
                    // Applause begins at phase 0.13, is full from 0.19 to 0.41 and is over by
                    // 0.47. The clapping runs six cycles in that time scale, a whole number, so it
                    // also meets its start.
                    const float applause = Clamp01(3 - 18 * std::abs(phase - 0.3f));
                    return Pose::Mix(HandsOnHips(phase), ClapLow(phase * 6), applause);
                })},
            .fade = 0.2f},
        {.name = "Walk", .clips = {Cycle(0.7f, motions::Walk)}, .next = "Idle"},
    });
    return controller;
}

controllers::Shared controllers::Display()
{
    static const Shared controller = Share({{"Idle", {Cycle(3.4f, motions::Flex)}}});
    return controller;
}

controllers::Shared controllers::Crowd()
{
    using motions::JumpForJoy, motions::PumpFist;
    // The fourth and fifth values of a state name its type and speed parameters. The last three
    // states have one clip each and need neither.
    static const Shared controller = Share({
        {"Idle", Variants(4, 4.5f, {motions::Breathe, HandsOnHips}), "", "IdleType", "IdleSpeed"},
        {"Cheer", Variants(6, 1.2f, {PumpFist, WaveArms, JumpForJoy}), "", "CheeringType", "CheeringSpeed", "", "Idle"},
        {"Applause", Variants(8, 1.4f, {ClapLow, ClapHigh, PumpFist, WaveArms}), "", "ApplauseType", "ApplauseSpeed",
            "", "Idle"},
        {"Victory", Variants(12, 1.2f, {JumpForJoy, WaveArms, PumpFist, ClapHigh}), "", "VictoryType", "VictorySpeed"},
        {"Defeat", Variants(4, 3, {HoldHead, motions::Sulk}), "", "DefeatType", "DefeatSpeed"},
        {"Clapping", {Cycle(1, ClapLow)}},
        {"Raylling", {Cycle(1.2f, WaveArms)}},
        {"Cheering", {Cycle(0.9f, PumpFist)}},
    });
    return controller;
}

} // namespace liftora
