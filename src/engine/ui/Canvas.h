#pragma once

#include "engine/core/Object.h"

namespace engine {

enum class SortingLayer { Default, Popup, Overlay };

/// Makes its object's tree part of the interface. The outermost canvas covers the screen; one inside another only
/// gives its tree a place of its own in the drawing order. Canvases draw by layer, then order, then tree order.
///
/// The interface's world space has its origin at the screen's centre and is always `Reference.y` units high.
class Canvas final : public Component {
public:
    static constexpr Vec2 Reference{720, 1280};

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    /// An outermost canvas scales so that all of the reference fits, and a screen laid out for that size with it.
    /// Switched off, it scales by `Match` instead.
    bool alwaysFits = true;

    /// 0 fits the reference width, 1 the reference height.
    float Match() const { return match; }
    void SetMatch(float value);

    /// Between pixels from the screen's lower left and the interface's world space.
    static Vec3 ScreenToWorld(Vec2 pixels);
    /// The same on a screen of that many pixels, for many points at once.
    static Vec3 ScreenToWorld(Vec2 pixels, Vec2 screenSize);
    static Vec2 WorldToScreen(Vec3 point);

private:
    void OnEnable() override { Fit(); }
    void Layout() override { Fit(); }
    void Fit();

    float match = 0.5f;
};

/// Fades or switches off a whole tree.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true; ///< When false, controls inside do not react, and are drawn in greys.
    bool blocksTouches = true; ///< When false, touches pass through everything inside.
};

/// Clips the drawing and the touches of its object's tree to its rectangle.
class Mask final : public Component { };

} // namespace engine
