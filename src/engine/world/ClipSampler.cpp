/*
 * Poses a tree of objects from animation clips. `Bind` resolves each track's target name once,
 * into an index into `targets`, and records the rest pose there. `Apply` then samples one or two
 * clips into scratch placements, mixes them and writes the result to the objects; `PlaceIn` works
 * out a pose by the same reading without writing it. Both rely on a clip that was in the bound
 * controller, since its tracks are looked up by its address. `Unbind` writes the rest pose back.
 */
#include "engine/world/ClipSampler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec3 Mix(Vec3 a, Vec3 b, float share)
{
    return a + (b - a) * share;
}

Quat Mix(Quat a, Quat b, float share)
{
    // A quaternion and its negative are the same rotation, so a negative dot product flips `b` to
    // turn the short way round. The weighted sum is shorter than a unit quaternion, hence the
    // normalising.
    return glm::normalize(a * (1 - share) + b * (glm::dot(a, b) < 0 ? -share : share));
}

/// The first sample is the clip's start and the last its end.
template <class T>
void ReadSamples(const std::vector<T>& samples, float time, T& value)
{
    if (samples.empty())
        return;
    const std::size_t last = samples.size() - 1;
    // With 5 samples, time 0.6 gives place 2.4: samples 2 and 3 mixed by 0.4. Time must lie within
    // 0 to 1, as `MomentOf` ensures; at exactly 1 the `min` below keeps the second index inside
    // the list.
    const float place = time * float(last);
    const auto before = std::size_t(place);
    value = Mix(samples[before], samples[std::min(before + 1, last)], place - float(before));
}

/// Where a track puts its target at `moment`, a share of the clip; what it does not move stays in `placement`.
template <class Placement>
void ReadTrack(const AnimationClip::Track& track, float moment, Placement& placement)
{
    ReadSamples(track.positions, moment, placement.position);
    ReadSamples(track.rotations, moment, placement.rotation);
    ReadSamples(track.scales, moment, placement.scale);
}

/// The share of `clip` that has played at `time`, a share of its length that a loop takes round.
float MomentOf(const AnimationClip& clip, float time)
{
    // At 2.25 a loop shows 0.25, while a clip that does not loop holds its end at 1. A loop at
    // exactly 1 is back at its start.
    return Clamp01(clip.loops ? time - std::floor(time) : time);
}

} // namespace

void ClipSampler::Bind(Object& root, const AnimatorController& controller)
{
    // Earlier targets go back to rest first, or a sampled pose could be taken for the new rest
    // pose.
    Unbind();
    this->root = root;
    for (const auto& state : controller.states) {
        for (const auto& clip : state.clips) {
            const auto [entry, isNew] = trackTargets.try_emplace(clip.get());
            // States may share a clip. Adding its tracks again would make the list longer than the
            // clip's track list, which it must match index for index.
            if (!isNew)
                continue;
            for (const auto& track : clip->tracks) {
                Object* object = root.Find(track.target);
                entry->second.push_back(object ? TargetFor(*object) : -1);
                if (!object)
                    continue;
                Target& target = targets[entry->second.back()];
                // The flags gather what any clip of the controller moves. A property that only one
                // clip moves is therefore still written, at its rest value, while another clip
                // shows.
                target.moves |= !track.positions.empty();
                target.turns |= !track.rotations.empty();
                target.scales |= !track.scales.empty();
            }
        }
    }
    // `Sample` writes into these without growing them, so they must match `targets` in size.
    first.resize(targets.size());
    second.resize(targets.size());
    bound = true;
}

void ClipSampler::Unbind()
{
    for (const Target& target : targets)
        Write(target, target.rest);
    targets.clear();
    trackTargets.clear();
    root = nullptr;
    bound = false;
}

void ClipSampler::Apply(
    const AnimationClip* clip, float time, const AnimationClip* other, float otherTime, float otherShare)
{
    Sample(clip, time, first);
    // At share 0 the other clip is not sampled, so it may be null; a null one with a share fades
    // towards the rest pose.
    if (otherShare > 0) {
        Sample(other, otherTime, second);
        for (std::size_t i = 0; i < first.size(); ++i) {
            first[i] = {Mix(first[i].position, second[i].position, otherShare),
                Mix(first[i].rotation, second[i].rotation, otherShare),
                Mix(first[i].scale, second[i].scale, otherShare)};
        }
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        Write(targets[i], first[i]);
}

Mat4 ClipSampler::PlaceIn(const AnimationClip& clip, float time, const Object& object) const
{
    const float moment = MomentOf(clip, time);
    Mat4 place(1);
    // Climbs from the object to just below the root, putting each parent's matrix on the left, so
    // the result ends up in the root's space.
    for (const Object* each = &object; each && each != root.Get(); each = each->Parent()) {
        const auto target
            = std::ranges::find_if(targets, [each](const Target& known) { return known.object.Get() == each; });
        if (target == targets.end()) {
            place = each->LocalMatrix() * place;
            continue;
        }
        Placement placement = target->rest;
        Read(clip, moment, int(target - targets.begin()), placement);
        // As `Write` would leave it: what no clip moves stays as it is.
        Mat4 local = glm::mat4_cast(target->turns ? placement.rotation : each->LocalRotation());
        const Vec3 scale = target->scales ? placement.scale : each->LocalScale();
        // Scaling the columns of the rotation applies scale before turn; the position then goes in
        // the last column, as in a usual local matrix.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= scale[axis];
        local[3] = Vec4(target->moves ? placement.position : each->LocalPosition(), 1);
        place = local * place;
    }
    return place;
}

void ClipSampler::Read(const AnimationClip& clip, float moment, int target, Placement& placement) const
{
    const std::vector<int>& places = trackTargets.at(&clip);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Several tracks may name one object. They are read in order, so the later one wins where
        // both have samples for the same property.
        if (places[i] == target)
            ReadTrack(clip.tracks[i], moment, placement);
    }
}

int ClipSampler::TargetFor(Object& object)
{
    // One entry for each object, however many tracks name it, so its rest pose is recorded once
    // and it is written once.
    const auto known = std::ranges::find(targets, Ref<Object>(object), &Target::object);
    if (known != targets.end())
        return int(known - targets.begin());
    targets.push_back({object, {object.LocalPosition(), object.LocalRotation(), object.LocalScale()}});
    return int(targets.size()) - 1;
}

void ClipSampler::Sample(const AnimationClip* clip, float time, std::vector<Placement>& out) const
{
    // Starting from rest matters because tracks only overwrite properties they have samples for;
    // without it the previous frame's values would remain.
    std::ranges::transform(targets, out.begin(), &Target::rest);
    if (!clip)
        return;
    const float moment = MomentOf(*clip, time);
    const std::vector<int>& places = trackTargets.at(clip);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i] >= 0)
            ReadTrack(clip->tracks[i], moment, out[places[i]]);
    }
}

void ClipSampler::Write(const Target& target, const Placement& placement)
{
    Object* object = target.object.Get();
    // The object may have gone since `Bind`; its entry stays, so the indices of the others still
    // hold.
    if (!object)
        return;
    if (target.moves)
        object->SetLocalPosition(placement.position);
    if (target.turns)
        object->SetLocalRotation(placement.rotation);
    if (target.scales)
        object->SetLocalScale(placement.scale);
}

} // namespace engine
