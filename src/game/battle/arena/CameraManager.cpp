/*
 * Moves two objects: shakes act on the camera within the rig, while the knockout swing turns and
 * moves the rig itself. The swing's end posts the death message on, which lets the fight be
 * decided.
 */
#include "game/battle/arena/CameraManager.h"

#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"

namespace liftora {

void CameraManager::OnEnable()
{
    Listen(this, EventID::OnDeath, &CameraManager::OnDeath);
    Listen(this, EventID::OnShakeFight, &CameraManager::OnShakeFight);
    Subscribe(GameStateManager::OnStateChanged(), [this](GameState current, GameState, const std::any&) {
        if (current == GameState::Ready) {
            // A swing still running would go on turning the rig after the reset below, and would
            // post its end into the new fight.
            tween::Kill(Owner());
            Owner().SetLocalRotation(NoRotation);
        }
    });
}

void CameraManager::OnShakeFight(int kind)
{
    // Other kinds are ignored.
    if (kind == 0)
        ShakeMin();
    else if (kind == 1)
        ShakeMin2();
    else if (kind == 2)
        ShakeMax();
}

void CameraManager::ShakeMin()
{
    Shake(1, {.strength = 5, .vibrato = 10, .randomness = 5, .snap = true}).Eased(Ease::Linear);
}

void CameraManager::ShakeMin2()
{
    Shake(0.4f, {.strength = 1.5f, .vibrato = 8, .randomness = 3});
}

void CameraManager::ShakeMax()
{
    Shake(0.5f, {.strength = 3, .vibrato = 10, .randomness = 5, .snap = true});
}

Tween CameraManager::Shake(float duration, tween::ShakeStyle style)
{
    // Kept relative to the rig: the last shake runs in slow motion and may outlast the start of the swing.
    _originPosition = tfCamera->LocalPosition();
    // Ends at the position read just before the shake, so that no offset from it remains.
    return tween::Shake(*tfCamera, duration, style).OnComplete(this, [this] {
        tfCamera->SetLocalPosition(_originPosition);
    });
}

void CameraManager::OnDeath(const MessageDamage& death)
{
    constexpr float SwingDelay = 2;

    // An earlier swing is dropped first, or two would pull at the rig together.
    tween::Kill(Owner());
    tween::LocalMove(Owner(), posMoveCamWin, animTime).Delay(SwingDelay).RealTime();
    // Both tweens share a delay and a duration, so the event hangs on one of them alone and is
    // posted once. The message is captured by value because it must outlive this call by the whole
    // swing.
    tween::LocalRotate(Owner(), {0, maxRotate, 0}, animTime).Delay(SwingDelay).RealTime().OnComplete(this, [death] {
        PostEvent(EventID::OnCompleteCamera3dBattle, death);
    });
}

} // namespace liftora
