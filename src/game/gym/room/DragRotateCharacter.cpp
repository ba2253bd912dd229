/*
 * Turns the figure by a fixed step per frame, whatever the drag distance, while a finger held long
 * enough moves sideways over this panel.
 */
#include "game/gym/room/DragRotateCharacter.h"

#include "engine/ui/Interface.h"

namespace liftora {
namespace {

constexpr float HoldTime = 0.2f; ///< Seconds before a press becomes a drag.
constexpr float DegreesPerStep = 7;

float YOfTurn(float degrees)
{
    return FromEuler({0, degrees, 0}).y;
}

} // namespace

void DragRotateCharacter::Update()
{
    const Pointer& finger = Input::Finger();
    if (!isDrag || finger.heldSeconds <= HoldTime || finger.delta.x == 0)
        return;
    if (Interface::HitTest(finger.position) != &Owner())
        return;
    Quat rotation = target->LocalRotation();
    // The limits compare the quaternion's y, the sine of half the yaw: 60 degrees gives 0.5. They
    // are checked before the step, so the last step may end slightly past them.
    if (finger.delta.x < 0 && rotation.y < YOfTurn(currentRotation.y + maxAngle))
        rotation.y += YOfTurn(DegreesPerStep);
    else if (finger.delta.x > 0 && rotation.y > YOfTurn(currentRotation.y - maxAngle))
        rotation.y -= YOfTurn(DegreesPerStep);
    // Changing y alone breaks the unit length that a rotation needs.
    target->SetLocalRotation(glm::normalize(rotation));
}

} // namespace liftora
