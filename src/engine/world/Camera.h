#pragma once

#include "engine/core/Object.h"

namespace engine {

/// A perspective view along its object's +z. The main camera fills the screen behind the interface; any other draws
/// only into a `CameraView`.
class Camera : public Component {
public:
    bool isMain = false;
    float fieldOfView = 60; ///< Vertical, in degrees.
    float narrowestAspect = 0; ///< A narrower picture keeps the width of this shape, and sees more above and below.
    float nearPlane = 0.3f;
    float farPlane = 200;
    Color background = Color::Hex(0x2b2140); ///< May be clear for a camera that draws into a panel.
    std::uint32_t layerMask = 1; ///< Bit n draws the objects of layer n.
    bool drawsOutlines = true;
    Vec2 lensShift{0}; ///< Moves the picture by this many half-screens, without turning the camera.

    /// The running main camera that was enabled last, or null.
    static Camera* Main();

    Mat4 View() const;
    /// To OpenGL's clip space.
    Mat4 Projection(float aspect) const;
    /// Pixels from the screen's lower left; z is the depth in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same from clip space, for many points brought there by one matrix, on a screen of that many pixels.
    static Vec3 ClipToScreen(Vec4 clip, Vec2 screenSize);
    Vec3 ScreenToWorld(Vec2 pixels, float depth) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
