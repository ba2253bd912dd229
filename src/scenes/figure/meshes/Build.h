#pragma once

#include "scenes/figure/FigurePart.h"
#include "scenes/figure/Palette.h"
#include "scenes/models/Shapes.h"

namespace liftora {

/// The body that a shape is made for. A garment is made twice, for the scrawny body and for the huge one, with the
/// same triangles; the difference is its muscle blend shape.
struct Build {
    float muscle = 0;
    Detail detail = Detail::High;

    /// The value for this body, given those for the two extremes.
    float operator()(float scrawny, float huge) const { return Lerp(scrawny, huge, muscle); }
    Vec3 operator()(Vec3 scrawny, Vec3 huge) const { return Lerp(scrawny, huge, muscle); }
    bool IsFine() const { return detail == Detail::High; }
    /// An outline that only the fine model can afford.
    float FineLine(float width) const { return IsFine() ? width : 0; }
    int Sides(int fine, int coarse) const { return IsFine() ? fine : coarse; }
};

using ShapeMaker = std::function<Shape(const Build&)>;

/// A mesh on the figure's skeleton with the muscle blend shape, one part for each maker.
Mesh MakeGarment(const std::vector<ShapeMaker>& parts, Detail detail);

/// The shape, made for the right side, together with its twin on the left bones.
Shape BothSides(const Shape& right);

/// Joins parts of one figure. Where a part meets another on the same or the next bone, as the head does the neck,
/// neither inks its turn from the eye: that is a seam, not an edge of the figure.
Shape Joined(const std::vector<Shape>& parts);

/// A limb or sleeve hanging from `top`: a profile of (radius, distance down), from the top. The coarse one keeps only
/// the ends and every other point.
Shape Hanging(const Build& build, Vec3 top, std::vector<Vec2> profile);

/// The trunk between two heights, `margin` outside the skin, bending from the hips to the chest.
Shape Trunk(const Build& build, float bottom, float top, float margin);

/// The point of the skull in a direction from its centre, moved outwards by `lift`.
Vec3 OnSkull(Vec3 direction, float lift = 0);
/// The same by angles in degrees: around from the nose to the right, and down from the crown.
Vec3 OnSkull(float around, float down, float lift);
/// The point of the face that is seen at x, y from the front.
Vec3 OnFace(float x, float y, float lift = 0);

/// A layer over the skull from the crown down to an edge, which is given in degrees down at evenly spaced places from
/// the brow round to the nape.
Shape SkullCap(const Build& build, const std::vector<float>& edge, float thickness);

/// Reads evenly spaced values at a place from 0 to 1.
float ValueAlong(const std::vector<float>& values, float place);

} // namespace liftora
