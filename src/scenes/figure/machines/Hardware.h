#pragma once

#include "scenes/figure/machines/Machines.h"

namespace liftora {

/// The parts that gym machines have in common, at one level of detail.
struct Hardware {
    static constexpr std::uint32_t Steel = 0xcfd3e6, Dark = 0x453d63, Red = 0xf0484f, Blue = 0x3fa9f5, Green = 0x4fd675,
                                   Gold = 0xffc533, Violet = 0x8370ee, White = 0xfffaf0, Wood = 0xc98a4b;

    Detail detail;

    bool IsFine() const { return detail == Detail::High; }
    /// The colour that marks a level: iron, green, blue, red, gold.
    static std::uint32_t Tier(int level);

    Shape Box(Vec3 size, Vec3 center, std::uint32_t color) const;
    Shape Pipe(const std::vector<Vec3>& path, float radius, std::uint32_t color) const;
    /// A disc whose axis is x.
    Shape Wheel(float radius, float thickness, Vec3 center, std::uint32_t color) const;
    /// A drum whose axis is y.
    Shape Drum(float radius, float height, Vec3 center, std::uint32_t color) const;
    Shape Knob(float radius, Vec3 center, std::uint32_t color) const;
    /// A gold star that faces along z.
    Shape Badge(float radius, Vec3 center) const;
    /// What a level adds to a barbell that lies along x, with its innermost plates at `inner`.
    Shape Barbell(int level, float inner, float firstRadius) const;
    /// The same for a dumbbell.
    Shape Dumbbell(int level) const;
};

} // namespace liftora
