#pragma once

#include "scenes/models/Shape.h"

/// The primitives that every model is made from: white, and centred on the origin unless they are given points.
/// `sides` is the number of faces around; the triangle counts are before the outline doubles them.
namespace liftora::shapes {

/// The sheet through `point(column, row)` for 0..columns and 0..rows, smoothly shaded. Seen from its front, rows run
/// upwards and columns to the right.
Shape Surface(int columns, int rows, const std::function<Vec3(int column, int row)>& point);

/// A profile of (radius, y) points, from the bottom up, turned about y.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12);

/// A superellipsoid with these radii: an ellipsoid at `squareness` 2, nearly a box from 5. About sides² triangles.
Shape Blob(Vec3 radii, float squareness = 2, int sides = 12);
Shape Ball(float radius, int sides = 10);

/// A tapered capsule.
Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);

/// A box with its edges bevelled, so that its outline is whole. 44 triangles.
Shape RoundBox(Vec3 size, float bevel = 0.02f);
/// A sharp box of 12 triangles, without outline: for walls, floors and trim.
Shape Block(Vec3 size);
/// A rectangle in the xy plane that faces -z, with texture coordinates and without outline.
Shape Quad(Vec2 size);

/// Along y, with bevelled rims. 8 triangles a side.
Shape Cylinder(float radius, float height, int sides = 12);
/// Along y, point up.
Shape Cone(float radius, float height, int sides = 12);
/// A thin bar between two points. 4 triangles a side.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
/// A pipe through the points, closed at both ends. The last radius serves for any further points.
Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6);
/// A torus around y.
Shape Ring(float radius, float thickness, int sides = 16, int tubeSides = 6);

/// A flat disc, or with `innerRadius` a flat ring, that faces up and has no outline.
Shape Disc(float radius, int sides = 24, float innerRadius = 0);
/// A polygon in the xy plane, given anticlockwise as seen from -z and wholly visible from its mean point, made
/// `depth` thick.
Shape Prism(const std::vector<Vec2>& polygon, float depth);
Shape Star(float radius, float depth, int points = 5);
/// A dark disc that fades at its rim, for an unlit transparent material.
Shape BlobShadow(float radius);

} // namespace liftora::shapes
