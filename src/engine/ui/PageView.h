#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A horizontal view whose content's active children are pages as large as itself. It comes to rest on a whole page.
class PageView : public ScrollView {
public:
    PageView() { horizontal = true; }

    float spacing = 0; ///< The gap between two pages, as a fraction of their width.
    bool draggable = true;
    Signal<int> pageChanged;

    int Page() const { return page; }
    int PageCount() const;
    void GoTo(int index, bool atOnce = false);

private:
    void LateUpdate() override;
    void Layout() override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    /// From one page to the next.
    float Stride() const { return ViewLength() * (1 + spacing); }

    int page = 0;
};

} // namespace engine
