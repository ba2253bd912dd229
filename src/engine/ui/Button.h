#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Raises `onClick` when it is tapped.
class Button : public Control {
public:
    Signal<> onClick;

private:
    void OnPointerClick(const Pointer&) override
    {
        if (CanInteract())
            onClick();
    }
};

} // namespace engine
