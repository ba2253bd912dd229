#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color = colors::White;
    /// Whether it stops touches. An object with a `PointerHandler` stops them anyway.
    bool blocksTouches = false;

protected:
    void Awake() override { Owner().Rect(); }
};

} // namespace engine
