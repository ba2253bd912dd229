/*
 * Places children in two passes: the first measures them as one block, the second gives each its
 * corner through `PlaceChild`. Both passes use the same test for who takes part, so the counts
 * agree. Places are worked out with y down from the top left and flipped only at the end.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {

/// `corner` is where the child's top left goes, from the parent's top left with y down.
void PlaceChild(RectTransform& child, Vec2 corner, Vec2 size)
{
    child.SetAnchorMin(anchor::TopLeft).SetAnchorMax(anchor::TopLeft).SetSizeDelta(size);
    // The position is that of the pivot: a child of 100 by 40 with a central pivot and its corner
    // at (10, 20) goes to (60, -40).
    child.SetAnchoredPosition({corner.x + size.x * child.Pivot().x, -corner.y - size.y * (1 - child.Pivot().y)});
}

} // namespace

void LayoutGroup::Arrange()
{
    const auto takesPart = [](const Object* child) { return child->IsActiveSelf() && !child->IsDestroying(); };
    const int along = kind == Kind::Row ? 0 : 1;

    int count = 0;
    Vec2 largest{0};
    float length = 0;
    for (Object* child : Owner().Children()) {
        if (takesPart(child)) {
            const Vec2 size = child->Rect().Size();
            largest = glm::max(largest, size);
            // Spacing goes only between children: three of 50 with 10 between them make 170.
            length += size[along] + (count++ > 0 ? spacing[along] : 0);
        }
    }
    const int perRow = std::max(columns, 1);
    Vec2 block = largest;
    block[along] = length;
    // The row count is rounded up. Five children in 2 columns, with cells of 100 and spacing of
    // 10, make 3 rows and a block of 210 by 320.
    if (kind == Kind::Grid && count > 0)
        block = Vec2(std::min(count, perRow), (count + perRow - 1) / perRow) * (largest + spacing) - spacing;

    RectTransform& rect = Owner().Rect();
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 own = rect.Size();
    // The tolerance keeps rounding errors from setting the size again at every layout.
    if (fitContent && std::abs(own[along] - block[along] - margins[along]) > 0.01f) {
        own[along] = block[along] + margins[along];
        rect.SetSize(own);
    }
    const Vec2 room = own - margins;
    const Vec2 origin{padding.left, padding.top};
    // `alignment` has y up, so its y is turned over: 1 leaves no gap above the children.
    const Vec2 bias{alignment.x, 1 - alignment.y};
    const Vec2 blockCorner = origin + (room - block) * bias;

    int index = 0;
    float cursor = blockCorner[along];
    for (Object* child : Owner().Children()) {
        if (!takesPart(child))
            continue;
        Vec2 size = child->Rect().Size();
        Vec2 corner;
        if (kind == Kind::Grid) {
            const glm::ivec2 cell{index % perRow, index / perRow};
            // Centres a child that is smaller than its cell.
            corner = blockCorner + Vec2(cell) * (largest + spacing) + (largest - size) / 2.0f;
        } else {
            if (stretchAcross)
                size[1 - along] = room[1 - along];
            corner = origin + (room - size) * bias;
            // Across the line each child is aligned by itself; along it the cursor decides.
            corner[along] = cursor;
            cursor += size[along] + spacing[along];
        }
        PlaceChild(child->Rect(), corner, size);
        ++index;
    }
}

} // namespace engine
