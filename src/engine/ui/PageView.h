#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A horizontal view whose content's active children are pages as large as itself. It comes to rest on a whole page.
class PageView : public ScrollView {
public:
    PageView() { horizontal = true; }

    Signal<int> pageChanged;

    int Page() const { return page; }
    int PageCount() const;
    void GoTo(int index, bool atOnce = false);

private:
    void LateUpdate() override;
    void Layout() override;
    void OnEndDrag(const Pointer& pointer) override;

    int page = 0;
};

} // namespace engine
