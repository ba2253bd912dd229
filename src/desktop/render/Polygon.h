/*
 * Clips a textured rectangle to straight edges on the CPU. The corners run in order around a
 * convex outline, so each one and the next, wrapping at the end, form an edge. Cuts compare
 * positions directly, so their arguments must be in the same space as the corners, which Transform
 * changes.
 */
#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>

namespace engine {

/// A textured rectangle, and what is left of it after up to eight straight cuts.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Polygon(const Box& box, const Box& place)
    {
        for (const Vec2 fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            corners[count++] = {box.min + box.size * fraction, place.min + place.size * fraction};
    }

    int Count() const { return count; }
    const Corner& operator[](int index) const { return corners[index]; }

    /// Keeps the side that `normal` points to of the line through `point`.
    void Cut(Vec2 point, Vec2 normal)
    {
        const auto uncut = corners;
        const int uncutCount = count;
        count = 0;
        for (int index = 0; index < uncutCount && count + 2 <= int(corners.size()); ++index) {
            const Corner& from = uncut[index];
            const Corner& to = uncut[(index + 1) % uncutCount];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide >= 0)
                corners[count++] = from;
            if ((fromSide >= 0) != (toSide >= 0)) {
                // The signs differ here, so the divisor is never zero. Distances of 3 and -1 give
                // t = 0.75, and the texture coordinate moves by the same share, which keeps the
                // image in place.
                const float t = fromSide / (fromSide - toSide);
                corners[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
            }
        }
    }

    void Clip(const Box& box)
    {
        const auto isInside = [&box](const Corner& corner) { return box.Contains(corner.position); };
        if (std::all_of(corners.begin(), corners.begin() + count, isInside))
            return;
        Cut(box.min, {1, 0});
        Cut(box.min, {0, 1});
        Cut(box.Max(), {-1, 0});
        Cut(box.Max(), {0, -1});
    }

    // Drops z and w without dividing, so the matrix must be affine.
    void Transform(const Mat4& matrix)
    {
        for (int index = 0; index < count; ++index)
            corners[index].position = Vec2(matrix * Vec4(corners[index].position, 0, 1));
    }

private:
    std::array<Corner, 16> corners{};
    int count = 0;
};

} // namespace engine
