/*
 * Eases the camera's vertical lens shift towards the height of `area` every frame, after the
 * regular updates.
 */
#include "scenes/kit/Framing.h"

namespace liftora::kit {

void Framing::LateUpdate()
{
    constexpr float SettlingRate = 6;

    auto& camera = Owner().Require<Camera>();
    camera.narrowestAspect = Canvas::Reference.x / Canvas::Reference.y;

    float goal = 0;
    if (area->IsActiveSelf()) {
        const Box bounds = area->Rect().Bounds();
        goal = area->ToWorld({0, bounds.min.y + share * bounds.size.y + lift, 0}).y / (Canvas::Reference.y / 2);
    }
    // The first frame jumps straight to the goal; later a 0.05 s frame covers 0.3 of what remains.
    const float step = std::exchange(hasFramed, true) ? Clamp01(SettlingRate * Time::RealDelta()) : 1;
    camera.lensShift.y = Lerp(camera.lensShift.y, goal, step);
}

} // namespace liftora::kit
