#pragma once

#include "engine/core/Math.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Label;
class MeshRenderer;
class Object;
class ParticleSystem;

/// Everything outside the interface that can be drawn in this frame, posed and placed. Valid until the next frame.
class WorldContents {
public:
    template <class T>
    struct Placed {
        T* component;
        Mat4 toWorld;
    };

    std::vector<Placed<MeshRenderer>> meshes;
    std::vector<Placed<ParticleSystem>> particleSystems;
    std::vector<Placed<Label>> labels;

    /// Poses the animators and walks the scenes.
    void Gather();
    /// The object's world matrix, worked out once a frame however many garments follow it.
    const Mat4& BoneMatrix(const Object& bone);

private:
    void Visit(Object& object, const Mat4& parentToWorld, bool inInterface);

    std::unordered_map<const Object*, Mat4> bones;
};

} // namespace engine
