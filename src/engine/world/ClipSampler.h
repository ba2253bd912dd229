#pragma once

#include "engine/core/Object.h"
#include "engine/world/AnimatorController.h"

#include <unordered_map>

namespace engine {

/// Writes the samples of a controller's clips to the objects that they name. A property that no clip of the controller
/// moves is left alone, so other code may own it.
class ClipSampler {
public:
    bool IsBound() const { return bound; }
    /// Finds the objects and takes their present values as the rest pose.
    void Bind(Object& root, const AnimatorController& controller);
    /// Puts the objects back to rest and forgets them.
    void Unbind();

    /// Shows `clip` at a normalised time, mixed with `otherShare` of another. A null clip is the rest pose.
    void Apply(const AnimationClip* clip, float time, const AnimationClip* other, float otherTime, float otherShare);
    /// Where `object`, below the bound root, would be relative to it if `clip`, one of the controller's, showed at a
    /// normalised time; every object is left where it is.
    Mat4 PlaceIn(const AnimationClip& clip, float time, const Object& object) const;

private:
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Target {
        Ref<Object> object;
        Placement rest;
        bool moves = false, turns = false, scales = false;
    };

    int TargetFor(Object& object);
    /// Moves `placement`, from the target's rest, to the track of the clip that moves that target, if any.
    void Read(const AnimationClip& clip, float moment, int target, Placement& placement) const;
    void Sample(const AnimationClip* clip, float time, std::vector<Placement>& out) const;
    static void Write(const Target& target, const Placement& placement);

    Ref<Object> root;
    std::vector<Target> targets;
    /// For each track of a clip, its place in `targets`; -1 when there is no such object.
    std::unordered_map<const AnimationClip*, std::vector<int>> trackTargets;
    std::vector<Placement> first, second; ///< Scratch space.
    bool bound = false;
};

} // namespace engine
