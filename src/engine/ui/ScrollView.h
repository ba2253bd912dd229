#pragma once

#include "engine/ui/Input.h"

namespace engine {

/// Lets a drag move `content`, a child, within this object's rectangle, and lets it glide on. Add a `Mask` to clip it.
class ScrollView : public Component, public PointerHandler, public DragHandler {
public:
    Ref<Object> content; ///< Anchored and pivoted at the top edge, or at the left edge when horizontal.
    bool horizontal = false;
    Signal<> scrolled;

    /// Canvas units from the content's start, held to 0..`MaxOffset`.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    /// 0 at the content's start, 1 at its end.
    float Fraction() const;
    void SetFraction(float fraction) { SetOffset(fraction * MaxOffset()); }
    /// Scrolls the least that shows all of `item`, an object inside the content.
    void Reveal(Object& item);
    void StopGliding() { velocity = 0; }

protected:
    void Awake() override { Owner().Rect(); }
    void LateUpdate() override;
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;

    /// The length of the view along the axis that scrolls.
    float ViewLength() const;

    float velocity = 0; ///< Canvas units a second of real time.
    bool dragging = false;

private:
    void Layout() override { SetOffset(Offset()); }
};

} // namespace engine
