/*
 * Makes a scrolling view rest on whole pages. `GoTo` picks the page, `LateUpdate` glides the
 * offset towards it, and `Layout` sets the pages side by side. While a finger drags, the base
 * class moves the offset; at the end of the drag the place and speed choose the page.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float FlickSpeed = 300; ///< Canvas units a second.
constexpr float SettleRate = 12; ///< A second.

} // namespace

int PageView::PageCount() const
{
    return int(std::ranges::count_if(content->Children(), &Object::IsActiveSelf));
}

void PageView::GoTo(int index, bool atOnce)
{
    // With no pages the index becomes 0.
    index = std::clamp(index, 0, std::max(PageCount() - 1, 0));
    const bool changed = std::exchange(page, index) != index;
    if (atOnce) {
        // Gives the content the width of its present pages before the offset is set.
        Layout();
        SetOffset(float(page) * Stride());
    }
    if (changed)
        pageChanged(page);
}

void PageView::LateUpdate()
{
    if (dragging) {
        ScrollView::LateUpdate();
        return;
    }
    const float rest = float(page) * Stride();
    // Within half a unit it snaps, since easing alone would only creep closer.
    SetOffset(std::abs(rest - Offset()) < 0.5f ? rest : Lerp(Offset(), rest, SettleRate * Time::RealDelta()));
}

void PageView::Layout()
{
    const Vec2 size = Owner().Rect().Size();
    float x = size.x / 2;
    for (Object* child : content->Children()) {
        if (child->IsActiveSelf())
            child->Rect().PlaceCenter(anchor::Left, {std::exchange(x, x + Stride()), 0}, size);
    }
    content->Rect().Place(anchor::Left, {-Offset(), 0}, {float(PageCount() - 1) * Stride() + size.x, size.y});
}

void PageView::OnDrag(const Pointer& pointer)
{
    if (draggable)
        ScrollView::OnDrag(pointer);
}

void PageView::OnEndDrag(const Pointer& pointer)
{
    ScrollView::OnEndDrag(pointer);
    // A flick leans the rounding its way: at 1.1 pages, 1.59 rounds to page 2. Being under a half,
    // it turns no page when the offset is exactly on one.
    const float lean = std::abs(velocity) > FlickSpeed ? std::copysign(0.49f, velocity) : 0;
    velocity = 0;
    GoTo(SaturateToInt(std::round(Offset() / Stride() + lean)));
}

} // namespace engine
