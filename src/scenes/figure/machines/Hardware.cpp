/*
 * Makes the parts that the machines are assembled from, with rounder shapes at fine detail and
 * fewer sides otherwise. The basic parts return a painted shape for the caller to merge. Barbell
 * and Dumbbell build on them and return just what one level adds, so the bar or handle comes with
 * level 0 and higher levels are meant to be shown on top of it.
 */
#include "scenes/figure/machines/Hardware.h"

namespace liftora {

using namespace shapes;

std::uint32_t Hardware::Tier(int level)
{
    constexpr std::array<std::uint32_t, MachineLevels> Tiers{0x6f6a8c, Green, Blue, Red, Gold};
    // A level outside the table throws.
    return Tiers.at(level);
}

Shape Hardware::Box(Vec3 size, Vec3 center, std::uint32_t color) const
{
    return (IsFine() ? RoundBox(size, 0.03f) : Block(size).Smooth().Outline(1)).At(center).Paint(color);
}

Shape Hardware::Pipe(const std::vector<Vec3>& path, float radius, std::uint32_t color) const
{
    return Tube(path, {radius}, IsFine() ? 8 : 4).Paint(color);
}

Shape Hardware::Wheel(float radius, float thickness, Vec3 center, std::uint32_t color) const
{
    // The drum is turned at the origin and moved afterwards, so the turn does not displace its
    // center.
    return Drum(radius, thickness, Vec3(0), color).Turn({0, 0, 90}).At(center);
}

Shape Hardware::Drum(float radius, float height, Vec3 center, std::uint32_t color) const
{
    const float half = height / 2;
    const int sides = radius > 0.12f ? 16 : 8;
    Shape drum = IsFine() ? Cylinder(radius, height, sides)
                          : Lathe({{0, -half}, {radius, -half}, {radius, half}, {0, half}}, radius > 0.2f ? 8 : 6);
    return drum.At(center).Paint(color);
}

Shape Hardware::Knob(float radius, Vec3 center, std::uint32_t color) const
{
    return Ball(radius, IsFine() ? (radius > 0.12f ? 16 : 8) : (radius > 0.12f ? 8 : 4)).At(center).Paint(color);
}

Shape Hardware::Badge(float radius, Vec3 center) const
{
    // An empty shape lets callers merge the badge without checking the detail.
    return IsFine() ? Star(radius, radius * 0.4f).At(center).Paint(Gold).Outline(0.6f) : Shape();
}

Shape Hardware::Barbell(int level, float inner, float firstRadius) const
{
    constexpr float Thickness = 0.075f;
    constexpr std::array<float, MachineLevels> Radii{0, 0.3f, 0.34f, 0.3f, 0.24f};
    // A first plate above 0.25 caps the later ones, so none reaches lower than it: with 0.3, level
    // 2 shrinks from 0.34 to 0.3. A first plate of 0.2 sets no such cap.
    const float radius = level == 0 ? firstRadius : std::min(Radii[level], firstRadius > 0.25f ? firstRadius : 1);
    const float x = inner + Thickness * float(level);
    // From afar the outer plates hide most of the inner ones.
    Shape side = IsFine() || level >= 2 ? Wheel(radius, IsFine() ? Thickness : Thickness * 1.2f, {x, 0, 0}, Tier(level))
                                        : Shape();
    const float end = inner + Thickness * MachineLevels;
    if (level == 0 && IsFine())
        side += Wheel(0.055f, 0.05f, {inner - 0.06f, 0, 0}, Steel);
    if (level == MachineLevels - 1 && IsFine())
        side += Knob(0.06f, {end, 0, 0}, Gold);
    // The bar is added after the mirroring because it already spans both sides.
    side.Mirrored();
    if (level == 0)
        side += Pipe({{-end, 0, 0}, {end, 0, 0}}, 0.028f, Steel);
    return side;
}

/// Each level's heads enclose the ones before.
Shape Hardware::Dumbbell(int level) const
{
    const float grown = float(level);
    const float thickness = 0.07f + 0.018f * grown;
    Shape weight;
    // Heads run from 0.115 to 0.185 at level 0 and from 0.107 to 0.249 at level 4, so the largest
    // hides the others and is the only one drawn at low detail.
    if (IsFine() || level == MachineLevels - 1)
        weight = Wheel(0.085f + 0.02f * grown, thickness, {0.115f - 0.002f * grown + thickness / 2, 0, 0}, Tier(level))
                     .Mirrored();
    if (level == 0)
        weight += Pipe({{-0.15f, 0, 0}, {0.15f, 0, 0}}, 0.026f, Steel);
    return weight;
}

} // namespace liftora
