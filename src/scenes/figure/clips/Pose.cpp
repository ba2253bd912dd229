/*
 * Turns poses into baked animation clips. A pose is a table of vectors, which setters fill and Mix
 * blends entry by entry. Cycle and Sequence hand Bake a function from phase to pose; Bake samples
 * it and lets AppendTo write a key for the bones of that moment. Elbows and knees are worked out
 * there, by SolveLimb, so they are never blended themselves.
 */
#include "scenes/figure/clips/Pose.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace liftora {
namespace {

constexpr float SamplesPerSecond = 30;
constexpr float LongestShrug = 0.14f; ///< How far a shoulder follows a hand that is out of reach.

float SmoothStep(float from, float to, float value)
{
    // The curve is flat at both ends, so motion comes to rest at each key. `from` and `to` must
    // differ, as their distance is the divisor.
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// The rotations are in the space of the inputs, not relative to a parent. `end` falls short of the
// target when that is out of reach.
struct LimbSolution {
    Quat upper, lower;
    Vec3 end;
};

/// Two bones of equal length from `start` towards `target`, with the joint pointing along `hint`. `hinge` is 1 for a
/// joint that points backwards at rest and -1 for one that points forwards.
LimbSolution SolveLimb(Vec3 start, Vec3 target, Vec3 hint, float length, float hinge)
{
    // The target must differ from the start, and the hint must not run along the limb, or there is
    // no direction to normalize.
    const Vec3 way = glm::normalize(target - start);
    // Capping half the distance at one bone keeps the root below from going negative. With bones
    // of 0.3 and a target 0.36 away, half is 0.18 and the joint sits 0.24 off the line; beyond 0.6
    // the limb is straight.
    const float half = std::min(glm::distance(start, target) / 2, length);
    const Vec3 out = glm::normalize(hint - way * glm::dot(hint, way));
    const Vec3 joint = start + way * half + out * std::sqrt(length * length - half * half);
    const Vec3 end = start + way * (2 * half);

    // Both bones share this axis, so the joint bends like a hinge. Their y runs from the far end
    // back to the near one.
    const Vec3 x = glm::cross(way, out) * hinge;
    const auto frame = [&](Vec3 from, Vec3 to) {
        const Vec3 y = glm::normalize(from - to);
        return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
    };
    return {frame(start, joint), frame(joint, end), end};
}

Clip Bake(AnimationClip clip, const std::function<Pose(float)>& poseAt)
{
    // AppendTo finds tracks by bone number, so this order must match the bones.
    for (int bone = 0; bone < rig::BoneCount; ++bone)
        clip.tracks.push_back({rig::NameOf(rig::Bone(bone))});
    // Both ends are sampled: 0.62 s gives 19 steps and 20 keys. At least one step avoids dividing
    // by zero.
    const int steps = std::max(1, int(std::ceil(clip.length * SamplesPerSecond)));
    for (int step = 0; step <= steps; ++step)
        poseAt(float(step) / float(steps)).AppendTo(clip.tracks);
    return std::make_shared<const AnimationClip>(std::move(clip));
}

} // namespace

Pose::Pose()
{
    Hips({0, 0.772f, 0}).Face(faces::Calm);
    Hands({0.42f, 0.63f, 0.07f}).Elbows({0.4f, 0, -1});
    Feet({0.17f, 0, 0}).Knees({0.25f, 0, 1});
}

Pose& Pose::Face(const Expression& face)
{
    // The face is packed into two channels so that Mix blends it along with the body.
    return Set(Lids, {face.eyes, face.frown, 0}).Set(Lips, {face.mouthWidth, face.mouthHeight, face.upsideDown});
}

Pose& Pose::Set(Channel channel, Vec3 value)
{
    channels[channel] = value;
    return *this;
}

Vec3 Pose::OnChest(Vec3 restPoint) const
{
    const Vec3 pivot = rig::RestPosition(rig::Chest);
    const Vec3 fromHips = pivot - rig::RestPosition(rig::Hips) + FromEuler(channels[ChestTurn]) * (restPoint - pivot);
    return channels[HipsPlace] + FromEuler(channels[HipsTurn]) * fromHips;
}

Pose Pose::Flipped() const
{
    Pose flipped = *this;
    // The loops rely on the order of the channels. KneeR is left out because the left knee is
    // derived from it by mirroring.
    for (int channel = RootPlace; channel < KneeR; ++channel)
        flipped.channels[channel] = Mirror(channels[channel]);
    // This keeps the lean and reverses the other two turns: {10, 30, 5} becomes {10, -30, -5}.
    for (int channel = RootTurn; channel <= FootTurnL; ++channel)
        flipped.channels[channel] = -Mirror(channels[channel]);
    for (const Channel right : {HandR, ElbowR, FootR, FootTurnR})
        std::swap(flipped.channels[right], flipped.channels[right + 1]);
    return flipped;
}

Pose Pose::Mix(const Pose& a, const Pose& b, float share)
{
    Pose mixed;
    for (int channel = 0; channel < ChannelCount; ++channel)
        mixed.channels[channel] = Lerp(a.channels[channel], b.channels[channel], share);
    return mixed;
}

void Pose::AppendTo(std::vector<AnimationClip::Track>& tracks) const
{
    const auto place = [&](int bone, Vec3 position) { tracks[bone].positions.push_back(position); };
    const auto turn = [&](int bone, Quat rotation) { tracks[bone].rotations.push_back(rotation); };
    // Limbs are solved in the root's space, so these two turns serve to bring the results back
    // into the space of the parent bone.
    const Quat hips = FromEuler(channels[HipsTurn]);
    const Quat chest = hips * FromEuler(channels[ChestTurn]);

    place(rig::Root, channels[RootPlace]);
    turn(rig::Root, FromEuler(channels[RootTurn]));
    place(rig::Hips, channels[HipsPlace]);
    turn(rig::Hips, hips);
    turn(rig::Chest, FromEuler(channels[ChestTurn]));
    turn(rig::Head, FromEuler(channels[HeadTurn]));
    tracks[rig::Eyes].scales.emplace_back(1, channels[Lids].x, 1);
    tracks[rig::Mouth].scales.emplace_back(channels[Lips].x, channels[Lips].y, 1);
    turn(rig::Mouth, FromEuler({channels[Lips].z * 50, 0, channels[Lips].z * 180}));

    // The bar sits midway between where the hands really end, so it stays in them even when they
    // fall short of their targets.
    Vec3 grip(0);
    for (int side = 0; side < 2; ++side) {
        const auto brow = rig::Bone(rig::BrowR + side);
        const Vec3 squint(0, (channels[Lids].x - 1) * 0.05f, 0);
        place(brow, rig::RestPosition(brow) - rig::RestPosition(rig::Head) + squint);
        turn(brow, FromEuler({0, 0, side == 0 ? channels[Lids].y : -channels[Lids].y}));

        const Vec3 restShoulder = rig::RestPosition(rig::Bone(rig::UpperArmR + side));
        const Vec3 hand = channels[HandR + side];
        const Vec3 reach = hand - OnChest(restShoulder);
        // The shoulder gives way only past 1.98 bone lengths, just short of a straight arm, and by
        // 0.14 at most.
        const Vec3 shrug
            = glm::normalize(reach) * std::clamp(glm::length(reach) - 1.98f * rig::ArmBoneLength, 0.0f, LongestShrug);
        const LimbSolution arm
            = SolveLimb(OnChest(restShoulder) + shrug, hand, channels[ElbowR + side], rig::ArmBoneLength, 1);
        place(rig::UpperArmR + side, restShoulder - rig::RestPosition(rig::Chest) + glm::conjugate(chest) * shrug);
        turn(rig::UpperArmR + side, glm::conjugate(chest) * arm.upper);
        turn(rig::ForearmR + side, glm::conjugate(arm.upper) * arm.lower);
        grip += arm.end * 0.5f;

        const Vec3 socket = rig::RestPosition(rig::Bone(rig::ThighR + side)) - rig::RestPosition(rig::Hips);
        const LimbSolution leg
            = SolveLimb(channels[HipsPlace] + hips * socket, channels[FootR + side] + Vec3(0, rig::AnkleY, 0),
                side == 0 ? channels[KneeR] : Mirror(channels[KneeR]), rig::LegBoneLength, -1);
        turn(rig::ThighR + side, glm::conjugate(hips) * leg.upper);
        turn(rig::ShinR + side, glm::conjugate(leg.upper) * leg.lower);
        // Undoing the shin's turn keeps the sole's angle independent of how the leg bends.
        turn(rig::FootR + side, glm::conjugate(leg.lower) * FromEuler(channels[FootTurnR + side]));
    }

    place(rig::Bar, grip);
    turn(rig::Bar, FromEuler(channels[BarTurn]));
    place(rig::Prop, channels[PropPlace]);
    turn(rig::Prop, FromEuler(channels[PropTurn]));
}

Clip Cycle(float length, const std::function<Pose(float)>& poseAt)
{
    return Bake({length, true}, poseAt);
}

Clip Sequence(const std::vector<Key>& keys, std::vector<AnimationClip::Event> events)
{
    // Needs at least two keys in rising order of time.
    const float length = keys.back().time;
    return Bake({length, false, {}, std::move(events)}, [&](float phase) {
        const float time = phase * length;
        // The first and last keys are left out of the search, so next[-1] exists, and at phase 1,
        // where no key is later, the last one is used.
        const auto next
            = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.time > time; });
        return Pose::Mix(next[-1].pose, next->pose, SmoothStep(next[-1].time, next->time, time));
    });
}

float Wave(float phase, float turns)
{
    return std::sin(2 * Pi * phase * turns);
}

float Rep(float phase)
{
    // Wrapping lets callers pass a phase beyond 1. The value climbs until 0.4, holds at 1 until
    // 0.5 and is back at 0 by 0.98.
    phase -= std::floor(phase);
    return SmoothStep(0, 0.4f, phase) - SmoothStep(0.5f, 0.98f, phase);
}

Expression Mix(const Expression& a, const Expression& b, float share)
{
    return {Lerp(a.eyes, b.eyes, share), Lerp(a.mouthWidth, b.mouthWidth, share),
        Lerp(a.mouthHeight, b.mouthHeight, share), Lerp(a.frown, b.frown, share),
        Lerp(a.upsideDown, b.upsideDown, share)};
}

} // namespace liftora
