#include "scenes/kit/Framing.h"

#include "engine/device/Device.h"

#include <cmath>

namespace liftora::kit {

void Framing::LateUpdate()
{
    constexpr float ReferenceView = 60; // Degrees, over the reference height.
    constexpr float SettlingRate = 6;

    auto& camera = Owner().Require<Camera>();
    const float tallness = std::max(Canvas::Reference.x / Canvas::Reference.y / ThisDevice().Aspect(), 1.0f);
    camera.fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(ReferenceView / 2)) * tallness));

    float goal = 0;
    if (area->IsActiveSelf()) {
        const Box bounds = area->Rect().Bounds();
        goal = area->ToWorld({0, bounds.min.y + share * bounds.size.y + lift, 0}).y / (Canvas::Reference.y / 2);
    }
    const float step = std::exchange(hasFramed, true) ? Clamp01(SettlingRate * Time::RealDelta()) : 1;
    camera.lensShift.y = Lerp(camera.lensShift.y, goal, step);
}

} // namespace liftora::kit
