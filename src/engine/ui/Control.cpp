/*
 * Lets a control react only if no group on its object or above it is switched off.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace engine {

bool Control::CanInteract() const
{
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>(); group && !group->interactable)
            return false;
    }
    return interactable && IsRunning();
}

} // namespace engine
