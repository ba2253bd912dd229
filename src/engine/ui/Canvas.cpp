/*
 * Sizes an outermost canvas to the screen and converts between pixels and interface units.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Scheduler.h"
#include "engine/device/Device.h"

#include <cmath>

namespace engine {

void Canvas::SetMatch(float value)
{
    match = Clamp01(value);
    Scheduler::InvalidateLayout();
}

Vec3 Canvas::ScreenToWorld(Vec2 pixels)
{
    return ScreenToWorld(pixels, Vec2(ThisDevice().screenSize));
}

Vec3 Canvas::ScreenToWorld(Vec2 pixels, Vec2 screenSize)
{
    return {(pixels - screenSize / 2.0f) * (Reference.y / screenSize.y), 0};
}

Vec2 Canvas::WorldToScreen(Vec3 point)
{
    const Vec2 screen = ThisDevice().screenSize;
    return Vec2(point) * (screen.y / Reference.y) + screen / 2.0f;
}

void Canvas::Fit()
{
    if (Owner().Parent()->FindInParents<Canvas>())
        return;
    const Vec2 screen = ThisDevice().screenSize;
    const Vec2 ratio = screen / Reference;
    const float pixelsPerUnit
        = alwaysFits ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
    // On a 1080 by 2400 screen the ratios are 1.5 and 1.875. Fitting takes 1.5, so the rectangle
    // is 720 by 1600, and the scale of 0.8 makes it 1280 world units high.
    Owner().Rect().PlaceCenter(anchor::Center, {0, 0}, screen / pixelsPerUnit);
    Owner().SetLocalScale(pixelsPerUnit / ratio.y);
}

} // namespace engine
