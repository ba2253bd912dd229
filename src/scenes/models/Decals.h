#pragma once

#include "scenes/models/Shapes.h"

/// Paint on walls and floors: flat shapes in the xy plane that face -z, have no outline and are never in shade. A
/// higher `layer` lies on top of a lower one.
namespace liftora::decals {

/// Anticlockwise, and wholly visible from its first point.
Shape Polygon(const std::vector<Vec2>& points, std::uint32_t rgb, int layer);
Shape Rectangle(Vec2 center, Vec2 size, std::uint32_t rgb, int layer);
/// A rectangle that shades from one colour at its lower edge to another at its upper.
Shape Gradient(Vec2 center, Vec2 size, Color lower, Color upper, int layer);
/// An ellipse at `squareness` 2, a rounded rectangle from about 5.
Shape Oval(Vec2 center, Vec2 radii, std::uint32_t rgb, int layer, float squareness = 2, int sides = 16);
Shape Star(Vec2 center, float radius, std::uint32_t rgb, int layer);
Shape Line(const std::vector<Vec2>& path, float width, std::uint32_t rgb, int layer);
/// A string of pennants that sags between two points.
Shape Bunting(Vec2 from, Vec2 to, const std::vector<std::uint32_t>& colors, int layer);

/// Lays decals down so that they face up, with their y along z.
Shape OnFloor(Shape shape);

} // namespace liftora::decals
