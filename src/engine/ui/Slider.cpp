/*
 * Keeps a number within a range and mirrors it in the fill and the handle. A press or drag becomes
 * a value through OnDrag and SetValue, which updates the display before it tells listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Slider::SetValue(float next)
{
    next = next > minValue ? std::min(next, maxValue) : minValue;
    next = wholeNumbers ? std::round(next) : next;
    const bool changed = std::exchange(value, next) != next;
    // Runs even for an unchanged value, since the range may have changed.
    Show();
    if (changed)
        onValueChanged(next);
}

void Slider::OnDrag(const Pointer& pointer)
{
    if (!CanInteract())
        return;
    const Box bounds = Owner().Rect().Bounds();
    const float x = Owner().ToLocal(Canvas::ScreenToWorld(pointer.position)).x;
    // On a bar that starts at -50 and is 200 wide, x = 0 is a quarter of the way.
    SetValue(Lerp(minValue, maxValue, (x - bounds.min.x) / bounds.size.x));
}

void Slider::Show()
{
    const float fraction = Clamp01((value - minValue) / (maxValue - minValue));
    if (fill)
        fill->fillAmount = fraction;
    if (handle)
        handle->Rect().SetAnchorMin({fraction, 0.5f}).SetAnchorMax({fraction, 0.5f});
}

} // namespace engine
