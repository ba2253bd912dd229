/*
 * Derives rectangles and origins from anchors, pivot, offset and size delta, asking the parent for
 * its bounds each time and storing no result. The placement helpers are chains of the setters.
 * Setters that can alter bounds go through Assign, which invalidates the layout only when the
 * value differs; the anchored position skips it, since BoundsIn does not use it.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {

RectTransform& RectTransform::Place(Vec2 at, Vec2 offset, Vec2 size)
{
    return PlaceCenter(at, offset, size).SetPivot(at);
}

RectTransform& RectTransform::PlaceCenter(Vec2 at, Vec2 offset, Vec2 size)
{
    return SetAnchorMin(at).SetAnchorMax(at).SetPivot(anchor::Center).SetAnchoredPosition(offset).SetSizeDelta(size);
}

RectTransform& RectTransform::Stretch(Insets insets)
{
    SetAnchorMin(anchor::BottomLeft).SetAnchorMax(anchor::TopRight).SetPivot(anchor::Center);
    // Uneven insets shift the centre: left 10 and right 30 in a parent 200 wide give a width of
    // 160 and a shift of -10.
    SetAnchoredPosition(Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f);
    return SetSizeDelta({-insets.left - insets.right, -insets.top - insets.bottom});
}

RectTransform& RectTransform::DockTop(float height, Insets insets)
{
    SetAnchorMin(anchor::TopLeft).SetAnchorMax(anchor::TopRight).SetPivot(anchor::Top);
    SetAnchoredPosition({(insets.left - insets.right) / 2, -insets.top});
    return SetSizeDelta({-insets.left - insets.right, height});
}

RectTransform& RectTransform::DockBottom(float height, Insets insets)
{
    SetAnchorMin(anchor::BottomLeft).SetAnchorMax(anchor::BottomRight).SetPivot(anchor::Bottom);
    SetAnchoredPosition({(insets.left - insets.right) / 2, insets.bottom});
    return SetSizeDelta({-insets.left - insets.right, height});
}

RectTransform& RectTransform::SetAnchorMin(Vec2 value)
{
    return Assign(anchorMin, value);
}

RectTransform& RectTransform::SetAnchorMax(Vec2 value)
{
    return Assign(anchorMax, value);
}

RectTransform& RectTransform::SetPivot(Vec2 value)
{
    return Assign(pivot, value);
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value)
{
    anchoredPosition = value;
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value)
{
    return Assign(sizeDelta, value);
}

Vec2 RectTransform::Size() const
{
    return anchorMin == anchorMax ? sizeDelta : Bounds().size;
}

RectTransform& RectTransform::SetSize(Vec2 size)
{
    // Takes off the span between the anchors: 150 wide in a stretched parent width of 200 needs a
    // delta of -50.
    return SetSizeDelta(size - ParentBounds().size * (anchorMax - anchorMin));
}

Vec3 RectTransform::WorldCenter() const
{
    return owner.ToWorld(Vec3(Bounds().Center(), 0));
}

Box RectTransform::BoundsIn(const Box& parent) const
{
    const Vec2 size = parent.size * (anchorMax - anchorMin) + sizeDelta;
    // The origin is the pivot, so a centred 100 x 100 rectangle starts at (-50, -50).
    return {-size * pivot, size};
}

Vec2 RectTransform::OriginIn(const Box& parent) const
{
    return parent.min + parent.size * (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

Box RectTransform::ParentBounds() const
{
    const RectTransform* parent = owner.Parent() ? owner.Parent()->FindRect() : nullptr;
    if (!parent)
        return {};
    // When the parent's anchors coincide, its size does not depend on its own parent, so an empty
    // box will do and the walk up the tree ends here.
    return parent->anchorMin == parent->anchorMax ? parent->BoundsIn({}) : parent->Bounds();
}

RectTransform& RectTransform::Assign(Vec2& field, Vec2 value)
{
    if (std::exchange(field, value) != value)
        Scheduler::InvalidateLayout();
    return *this;
}

} // namespace engine
