/*
 * Moves a content object along one axis. The scroll offset has no field of its own: it is read
 * back from the content's anchored position, and every change goes through SetOffset, which clamps
 * it. A drag moves the content at once and feeds a velocity, and LateUpdate spends that velocity
 * once the drag has ended.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float GlideKeptPerSecond = 0.05f;
constexpr float SlowestGlide = 8; ///< Canvas units a second.

} // namespace

float ScrollView::Offset() const
{
    const Vec2 position = content->Rect().AnchoredPosition();
    // The content moves against the scroll: to the left, so x turns negative, or upwards, so y
    // turns positive.
    return horizontal ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset)
{
    // Layout passes the current offset back in, so content that has shrunk is pulled into range
    // here.
    offset = offset > 0 ? std::min(offset, MaxOffset()) : 0;
    if (offset == Offset())
        return;
    Vec2 position = content->Rect().AnchoredPosition();
    (horizontal ? position.x : position.y) = horizontal ? -offset : offset;
    content->Rect().SetAnchoredPosition(position);
    scrolled();
}

float ScrollView::ViewLength() const
{
    return Owner().Rect().Size()[horizontal ? 0 : 1];
}

float ScrollView::MaxOffset() const
{
    return std::max(content->Rect().Size()[horizontal ? 0 : 1] - ViewLength(), 0.0f);
}

float ScrollView::Fraction() const
{
    return Clamp01(Offset() / MaxOffset());
}

void ScrollView::Reveal(Object& item)
{
    // In the content's own space, which holds while a popup around it is still growing from nothing.
    Box box = item.Rect().Bounds();
    for (const Object* step = &item; step && step != content.Get(); step = step->Parent())
        box.min += Vec2(step->LocalPosition());
    const Box whole = content->Rect().Bounds();
    const float start = horizontal ? box.min.x - whole.min.x : whole.Max().y - box.Max().y;
    const float end = start + box.size[horizontal ? 0 : 1];
    StopGliding();
    // In a view of 100 at offset 0, an item from 150 to 180 gives max(0, 80) = 80, just enough to
    // show its end. An item longer than the view shows its start.
    SetOffset(std::min(start, std::max(Offset(), end - ViewLength())));
}

void ScrollView::LateUpdate()
{
    if (velocity == 0)
        return;
    const float delta = std::min(Time::RealDelta(), Time::LongestDelta);
    if (dragging) {
        // A finger that rests before it lifts leaves no glide.
        velocity *= 0.7f;
        return;
    }
    const float before = Offset();
    SetOffset(before + velocity * delta);
    // The power makes the decay independent of the frame rate: 5% of the speed is left after a
    // second.
    velocity *= std::pow(GlideKeptPerSecond, delta);
    // An offset that did not move has reached an end, so the glide stops there.
    if (std::abs(velocity) < SlowestGlide || Offset() == before)
        velocity = 0;
}

void ScrollView::OnBeginDrag(const Pointer&)
{
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    const Vec3 moved = Owner().ToLocal(Canvas::ScreenToWorld(pointer.position))
        - Owner().ToLocal(Canvas::ScreenToWorld(pointer.position - pointer.delta));
    const float distance = horizontal ? -moved.x : moved.y;
    SetOffset(Offset() + distance);
    // With one drag event a frame, this gain and LateUpdate's factor of 0.7 settle at about 0.93
    // of the finger's speed. The lower bound on the time keeps a very short frame from causing a
    // huge speed.
    velocity += 0.4f * distance / std::max(Time::RealDelta(), Time::Step);
}

void ScrollView::OnEndDrag(const Pointer&)
{
    dragging = false;
}

} // namespace engine
