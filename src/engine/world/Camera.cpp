/*
 * Turns world points into clip space and screen pixels and back, for a camera that looks along +z,
 * and keeps the enabled cameras in the order they were enabled. Clip w is the depth in front of
 * the camera. `Projection` and `ScreenToWorld` share one half-height, so a change to the framing
 * reaches both.
 */
#include "engine/world/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/device/Device.h"

#include <cmath>

namespace engine {
namespace {

PerRun<std::vector<Ref<Camera>>> runningCameras;

float HalfHeightAtUnitDepth(const Camera& camera, float aspect)
{
    // A picture narrower than `narrowestAspect` gets a taller view: at aspect 0.75 against 1.5 the
    // half-height doubles, which keeps the width. The default 0 never raises it.
    return std::tan(glm::radians(camera.fieldOfView) / 2) * std::max(camera.narrowestAspect / aspect, 1.0f);
}

} // namespace

Camera* Camera::Main()
{
    for (auto camera = runningCameras->rbegin(); camera != runningCameras->rend(); ++camera) {
        if (*camera && (*camera)->isMain)
            return camera->Get();
    }
    return nullptr;
}

Mat4 Camera::View() const
{
    const Quat back = glm::conjugate(Owner().Rotation());
    // The inverse of the object's turn and move; its scale plays no part.
    Mat4 view = glm::mat4_cast(back);
    view[3] = Vec4(back * -Owner().Position(), 1);
    return view;
}

Mat4 Camera::Projection(float aspect) const
{
    const float halfHeight = HalfHeightAtUnitDepth(*this, aspect);
    const float range = farPlane - nearPlane;
    Mat4 projection(0);
    projection[0][0] = 1 / (halfHeight * aspect);
    projection[1][1] = 1 / halfHeight;
    // The final 1 copies view z into w. The shift is thus multiplied by the depth and later
    // divided by it, so it is the same at every distance.
    projection[2] = Vec4(lensShift, (farPlane + nearPlane) / range, 1);
    projection[3][2] = -2 * farPlane * nearPlane / range;
    return projection;
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    const Device& device = ThisDevice();
    return ClipToScreen(Projection(device.Aspect()) * (View() * Vec4(point, 1)), Vec2(device.screenSize));
}

Vec3 Camera::ClipToScreen(Vec4 clip, Vec2 screenSize)
{
    const Vec2 centred = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {(centred + 1.0f) * 0.5f * screenSize, clip.w};
}

Vec3 Camera::ScreenToWorld(Vec2 pixels, float depth) const
{
    const Device& device = ThisDevice();
    const Vec2 centred = pixels / Vec2(device.screenSize) * 2.0f - 1.0f - lensShift;
    const Vec2 slope = centred * Vec2(device.Aspect(), 1) * HalfHeightAtUnitDepth(*this, device.Aspect());
    return Owner().Position() + Owner().Rotation() * (Vec3(slope, 1) * depth);
}

void Camera::OnEnable()
{
    runningCameras->emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(*runningCameras, Ref<Camera>(this));
}

} // namespace engine
