#pragma once

#include "game/Engine.h"
#include "game/framework/events/Messages.h"

namespace liftora {

/// On the fight camera's rig. It shakes the camera at the player's hits, and after a knockout swings the rig round;
/// the end of that swing, three seconds of real time later, ends the fight.
class CameraManager : public Component {
public:
    Ref<Object> tfCamera;
    Vec3 posMoveCamWin{0}; ///< Where the rig ends its swing.
    float maxRotate = -130; ///< The yaw at which it ends.
    float animTime = 1; ///< Seconds that the swing takes.

    void ShakeMin();
    void ShakeMin2();
    void ShakeMax();

private:
    void OnEnable() override;
    void OnShakeFight(int kind);
    Tween Shake(float duration, tween::ShakeStyle style);
    void OnDeath(const MessageDamage& death);

    Vec3 _originPosition{0};
};

} // namespace liftora
