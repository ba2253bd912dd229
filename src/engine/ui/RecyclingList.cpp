/*
 * Shows a long list through a small pool of row objects. `ShowVisibleRows` creates rows as needed
 * and refills those whose item has changed, after each scroll step, jump or new count.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

namespace engine {

void RecyclingList::SetCount(int value)
{
    count = std::max(value, 0);
    // An empty list would come to minus one spacing, hence the floor of zero.
    content->Rect().DockTop(std::max(float(count) * (rowHeight + spacing) - spacing, 0.0f));
    // No item has index -1, so every row is bound again.
    for (Row& shown : rows)
        shown.index = -1;
    ShowVisibleRows();
}

void RecyclingList::ScrollTo(int index)
{
    StopGliding();
    SetOffset(float(index) * (rowHeight + spacing) + (rowHeight - ViewLength()) / 2);
    ShowVisibleRows();
}

void RecyclingList::LateUpdate()
{
    ScrollView::LateUpdate();
    ShowVisibleRows();
}

void RecyclingList::ShowVisibleRows()
{
    const float pitch = rowHeight + spacing;
    // Two extra for rows cut off at both ends: a view of 250 with a pitch of 100 needs 4.
    const int needed = std::min(count, SaturateToInt(ViewLength() / pitch) + 2);
    while (int(rows.size()) < needed)
        rows.push_back({row.Create(*content)});

    // Each item always has the same row, so scrolling by one refills only one.
    const int size = int(rows.size());
    const int first = std::max(SaturateToInt(Offset() / pitch), 0);
    for (int index = first; index < first + size; ++index) {
        // With 4 rows, scrolling from items 3–6 to 4–7 gives item 7 the row that item 3 had and
        // leaves the others alone.
        Row& shown = rows[index % size];
        shown.object->SetActive(index < count);
        if (std::exchange(shown.index, index) != index && index < count) {
            shown.object->Rect().DockTop(rowHeight, {.top = float(index) * pitch});
            bindRow(*shown.object, index);
        }
    }
}

} // namespace engine
