#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Space is left-handed: x to the right, y up, z away from the viewer. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline const Quat NoRotation{1, 0, 0, 0};

/// Holds a value to 0..1. NaN becomes 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Blends from `a` to `b`, with `t` held to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t)
{
    return a + (b - a) * Clamp01(t);
}

/// Truncates towards zero and stops at the limits of `int`. NaN becomes 0.
int SaturateToInt(double value);

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// The upright rotation whose +z points along `forward`.
Quat Facing(Vec3 forward);

/// An axis-aligned rectangle, given by its lower-left corner.
struct Box {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const;
    Box Intersection(const Box& other) const;
    bool operator==(const Box&) const = default;
};

/// Straight (not premultiplied) sRGB, each channel in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// How far apart two colours stand for the eye, by their relative luminance: from 1, alike, to 21, black and white.
inline float ContrastRatio(Color a, Color b)
{
    const auto luminance = [](Color color) {
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const float one = luminance(a), other = luminance(b);
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{1, 1, 1, 0};
} // namespace colors

} // namespace engine
