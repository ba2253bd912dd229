/*
 * Converts between Euler angles and quaternions, and does the arithmetic of boxes and saturated
 * integers.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

int SaturateToInt(double value)
{
    // 3e9 gives 2147483647 and -2.7 gives -2. Clamping comes before the cast, which is undefined
    // for a value out of range.
    return std::isnan(value) ? 0 : int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = degrees * (Pi / 180);
    // The rightmost factor turns first, hence z, x, y.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0))
        * glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where `asin` would give NaN.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, the other two angles turn about the same axis: give it all to y.
    const bool locked = std::abs(sinX) > 0.9999999;
    const glm::dvec3 radians{std::asin(sinX), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
        locked ? 0 : std::atan2(m[0][1], m[1][1])};

    constexpr float RoundingError = 1e-4f;
    Vec3 degrees = glm::degrees(radians);
    // -90 becomes 270, but -0.00005 becomes 0 and not nearly 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -RoundingError ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
    return degrees;
}

Quat Facing(Vec3 forward)
{
    const float level = std::hypot(forward.x, forward.z);
    // The y is negated because a positive turn about x tips +z downwards. A forward of (1, 0, 0)
    // gives the angles (0, 90, 0).
    return FromEuler(Vec3(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), 0) * (180 / Pi));
}

bool Box::Contains(Vec2 point) const
{
    // The upper edges are outside, so boxes side by side never both contain a point on their
    // shared edge.
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

Box Box::Intersection(const Box& other) const
{
    const Vec2 low = glm::max(min, other.min);
    // Boxes that lie apart give a size of 0, never a negative one.
    return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

} // namespace engine
