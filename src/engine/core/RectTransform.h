#pragma once

#include "engine/core/Math.h"

namespace engine {

class Object;

/// Points of a rectangle, as fractions of its size from the lower left.
namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
} // namespace anchor

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

/// The rectangle of an interface object, in canvas units with y up. Two anchors span a part of the parent's
/// rectangle; the size is that span plus the size delta, and the pivot, which is the object's origin, lies at the
/// anchored position from its own place within the span. It starts centred, 100 x 100.
class RectTransform {
public:
    explicit RectTransform(Object& owner)
        : owner(owner)
    {
    }

    /// A fixed size, with the point `at` of this rectangle `offset` away from the same point of the parent's.
    RectTransform& Place(Vec2 at, Vec2 offset, Vec2 size);
    /// The same, but `offset` leads to this rectangle's centre, which is what it scales and turns about.
    RectTransform& PlaceCenter(Vec2 at, Vec2 offset, Vec2 size);
    /// Fills the parent.
    RectTransform& Stretch(Insets insets = {});
    /// A strip of `height` across the parent's top or bottom edge.
    RectTransform& DockTop(float height, Insets insets = {});
    RectTransform& DockBottom(float height, Insets insets = {});

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    RectTransform& SetAnchorMin(Vec2 value);
    RectTransform& SetAnchorMax(Vec2 value);
    RectTransform& SetPivot(Vec2 value);
    RectTransform& SetAnchoredPosition(Vec2 value);
    RectTransform& SetSizeDelta(Vec2 value);

    Vec2 Size() const;
    RectTransform& SetSize(Vec2 size);
    /// The rectangle in the object's own space.
    Box Bounds() const { return BoundsIn(ParentBounds()); }
    /// The middle of the rectangle in the interface's world space.
    Vec3 WorldCenter() const;

    // For walking down a tree without asking each parent again.
    Box BoundsIn(const Box& parent) const;
    Vec2 OriginIn(const Box& parent) const;
    /// Empty when the parent has no rectangle.
    Box ParentBounds() const;

private:
    RectTransform& Assign(Vec2& field, Vec2 value);

    Object& owner;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
};

} // namespace engine
