#pragma once

#include "engine/ui/Input.h"

namespace engine {

/// Tells when its object is pressed and let go, for a control that acts while it is held.
class PressRelay : public Component, public PointerHandler {
public:
    Signal<> pressed;
    Signal<> released;

private:
    void OnPointerDown(const Pointer&) override { pressed(); }
    void OnPointerUp(const Pointer&) override { released(); }
};

} // namespace engine
