#pragma once

#include "engine/ui/Input.h"

namespace engine {

/// The base of what a player operates. Its object's whole rectangle takes touches.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;

    /// Running and interactable, and inside no group that forbids it.
    bool CanInteract() const;

protected:
    void Awake() override { Owner().Rect(); }
};

} // namespace engine
