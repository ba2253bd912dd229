#pragma once

#include "engine/core/Template.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// A vertical list of any length that keeps only as many row objects as can be seen.
class RecyclingList : public ScrollView {
public:
    Template row;
    float rowHeight = 100;
    float spacing = 0;
    /// Fills a row object with the item at an index.
    Callback<Object&, int> bindRow;

    int Count() const { return count; }
    /// Also fills every visible row again.
    void SetCount(int value);
    /// Puts an item in the middle of the view, as far as the ends allow.
    void ScrollTo(int index);

private:
    struct Row {
        Ref<Object> object;
        int index = -1;
    };

    void LateUpdate() override;
    void ShowVisibleRows();

    std::vector<Row> rows;
    int count = 0;
};

} // namespace engine
