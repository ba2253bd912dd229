/*
 * Moves the marker to the target in `LateUpdate`, and leaves it where it was when there is no
 * target.
 */
#include "game/features/main/TutElement.h"

#include "engine/world/Camera.h"

namespace liftora {

void TutElement::LateUpdate()
{
    if (!targetObject)
        return;
    // A world target goes through screen pixels into the canvas.
    if (!isFollow3D)
        tutObject->SetPosition(
            targetObject->FindRect() ? targetObject->Rect().WorldCenter() : targetObject->Position());
    else if (const Camera* camera = cam2 ? cam2.Get() : Camera::Main())
        tutObject->SetPosition(Canvas::ScreenToWorld(camera->WorldToScreen(targetObject->Position())));
}

} // namespace liftora
