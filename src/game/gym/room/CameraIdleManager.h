#pragma once

#include "game/Engine.h"

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace liftora {

class SkinManager;
struct MessengerBooster;

/// The gym's view: a drag turns it within limits, speed lines show while the trainee hurries, and it travels to a room
/// part that is being revealed. It also switches the two extra cameras that show figures inside popups.
class CameraIdleManager : public Component {
public:
    static inline Ref<CameraIdleManager> Instance;

    Ref<Object> camDrag; ///< The pivot that a drag turns.
    Ref<Object> cam3D; ///< Sees `bodyCurrent` and `objectFightChar`.
    Ref<Object> cam3D2; ///< Sees `objectFightBoss`.
    Ref<Object> fxSpeed;
    Ref<SkinManager> bodyCurrent; ///< The figure of the level-up and champion popups.
    Ref<SkinManager> bodyNext; ///< Optional; it is only ever hidden.
    Ref<SkinManager> objectFightChar, objectFightBoss; ///< The figures of the match preview.
    float speedDrag = 1; ///< Degrees for each 10 canvas units of drag.
    bool isEnableDrag = true;
    /// The allowed turn runs from `minRotate` through 360 to `maxRotate`.
    float maxRotate = 40, minRotate = 320;
    Ref<ParticleSystem> efxSpeed;
    Ref<Camera> camIdle;
    float camSpeed = 1; ///< Seconds of each trip of a reveal.

    static void ShowFXCameraEff(bool show);
    static bool IsMouseOverUI();
    static bool IsPointerOverUIObject();

    void FocusUpgradeRoom(int index);
    void MoveCamBackInitPos();
    void OnShowFxSpeedHandle(bool show);
    /// Holds a turn of 0 to 360 degrees to the allowed arc.
    float LimitTurn(float degrees) const;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnShowPopupLevelUp(bool show);
    void OnShow3dMatchBattle(bool show);
    void OnUseBooster(const MessengerBooster& message);
    Routine RevealPart(int index);
    Tween Travel(Vec3 localPosition);

    bool isOnDrag = false;
};

/// Keeps the gym to one finger.
class TouchIdleController : public Component {
    void Start() override;
};

} // namespace liftora
