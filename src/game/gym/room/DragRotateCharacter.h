#pragma once

#include "engine/ui/Input.h"
#include "game/Engine.h"

namespace liftora {

/// Turns a figure a little either way while the finger drags across the panel that shows it.
class DragRotateCharacter : public Component, public PointerHandler {
public:
    Ref<Object> target;
    Vec3 currentRotation{0}; ///< The target's angles at rest.
    float maxAngle = 60;

private:
    void OnPointerDown(const Pointer&) override { isDrag = true; }
    void OnPointerUp(const Pointer&) override { isDrag = false; }
    void Update() override;

    bool isDrag = false;
};

} // namespace liftora
