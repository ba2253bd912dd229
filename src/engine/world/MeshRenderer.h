#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Mesh.h"

namespace engine {

/// How a surface is drawn: its colour times its texture times the vertex colour, under toon light.
struct Material {
    Color color;
    Sprite texture; ///< Optional.
    float outline = 1; ///< Scales the ink line; 0 draws none.
    /// Also inks the surface where it turns from the eye, so that a limb in front of the body keeps its line.
    bool creases = false;
    float gloss = 0.3f; ///< Strength of the small highlight.
    bool unlit = false;
    bool transparent = false; ///< Blended over what is opaque, without writing depth.
};

/// Renderers that share a material change together.
using MaterialRef = std::shared_ptr<Material>;

/// Draws a mesh at its object.
class MeshRenderer : public Component {
public:
    struct Instance {
        Mat4 transform{1};
        Color color;
    };

    MeshSource mesh;
    std::vector<MaterialRef> materials; ///< One for each part of the mesh; a missing one is the default material.
    /// When not empty, the mesh is drawn once for each, within the object's space, in one draw call.
    std::vector<Instance> instances;
};

/// Draws a mesh bent by bones, which are ordinary objects. It follows the bones, not its own object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int MaxBones = 32;
    static constexpr int MaxBlendShapes = 3;

    Ref<Object> rootBone; ///< Where the mesh is taken to be when deciding whether it can be seen.
    std::vector<Ref<Object>> bones; ///< In the order of the mesh's bind poses.
    std::array<float, MaxBlendShapes> blendWeights{}; ///< 0 to 100.
    bool updateWhenOffscreen = false; ///< Never culled.
};

} // namespace engine
