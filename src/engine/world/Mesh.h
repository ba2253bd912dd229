#pragma once

#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0}; ///< From the texture's top left.
    Color color;
    float outline = 1; ///< Scales the material's outline here.
    float crease = 1; ///< Scales, with `outline`, the ink where the surface turns from the eye here.
    std::array<std::uint8_t, 2> bones{};
    float secondWeight = 0; ///< The share of the second bone; the first has the rest.
};

/// What a blend shape adds to each vertex at full weight.
struct BlendShape {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

/// Triangles, never changed once shared. A triangle a, b, c faces the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each part after the first starts. Part n is drawn with the renderer's n-th material.
    std::vector<std::uint32_t> partStarts;
    std::vector<BlendShape> blendShapes;
    /// For each bone, from the mesh's space to the bone's in the rest pose.
    std::vector<Mat4> bindPoses;
};

/// A mesh that is only built when it is first drawn, so that a headless run never pays for geometry.
class MeshSource {
public:
    MeshSource() = default;
    /// Sources with the same key share one mesh, for the life of the process.
    MeshSource(const std::string& key, std::function<Mesh()> build);

    explicit operator bool() const { return entry != nullptr; }
    /// The address is stable, so a renderer can key its buffers by it.
    const Mesh& Get() const;

private:
    struct Entry;
    Entry* entry = nullptr;
};

} // namespace engine
