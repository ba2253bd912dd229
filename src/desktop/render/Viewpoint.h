#pragma once

#include "engine/world/Camera.h"

#include <algorithm>

namespace engine {

struct Sphere {
    Vec3 center{0};
    float radius = -1; ///< Negative when it holds nothing.
};

inline float LargestScale(const Mat4& matrix)
{
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

/// What a camera sees through a viewport in one frame.
class Viewpoint {
public:
    Viewpoint(const Camera& camera, Vec2 viewport)
        : viewport(viewport)
        , toWorld(camera.Owner().WorldMatrix())
        , drawsOutlines(camera.drawsOutlines)
        , layerMask(camera.layerMask)
    {
        const Mat4 projection = camera.Projection(viewport.x / viewport.y);
        toClip = projection * camera.View();
        pixelsPerUnit = projection[1][1] * viewport.y / 2;
        const Mat4 rows = glm::transpose(toClip);
        for (int index = 0; index < 6; ++index) {
            const Vec4 plane = index % 2 ? rows[3] - rows[index / 2] : rows[3] + rows[index / 2];
            planes[index] = plane / glm::length(Vec3(plane));
        }
    }

    Vec2 viewport; ///< Pixels.
    Mat4 toWorld; ///< Of the camera.
    Mat4 toClip{1}; ///< From the world.
    float pixelsPerUnit = 1; ///< At a depth of 1.
    bool drawsOutlines;

    bool Draws(const Component& component) const { return layerMask >> component.Owner().Layer() & 1; }
    float DepthOf(Vec3 point) const { return (toClip * Vec4(point, 1)).w; }

    /// `sphere` is in the space that `placed` takes to the world.
    bool Sees(const Sphere& sphere, const Mat4& placed) const
    {
        const Vec4 center = placed * Vec4(sphere.center, 1);
        const float radius = sphere.radius * LargestScale(placed);
        return radius > 0 && std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, center) > -radius; });
    }

private:
    std::array<Vec4, 6> planes{};
    std::uint32_t layerMask;
};

} // namespace engine
