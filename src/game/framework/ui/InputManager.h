#pragma once

#include "engine/ui/Input.h"
#include "game/framework/state/GameStateManager.h"

namespace liftora {

/// A floating joystick with a tap signal, which works while the game state is `Play`.
class InputManager : public Component {
public:
    static inline Ref<InputManager> instance;
    static inline PerRun<Signal<>> OnTapHandle;
    static inline PerRun<Signal<>> OnTouchDown;
    static inline PerRun<Signal<>> OnTouchUp;

    Ref<Image> dragAnchorImg; ///< Where the drag began.
    Ref<Image> dragPointImg; ///< Under the finger.
    float dragDistance = 1.5f; ///< The point's reach, in the interface's world units.
    float minSpeed = 0; ///< The share of that reach below which the speed is 0.

    /// Along the floor: the drag's up is +z.
    static Vec3 Director() { return instance->director; }
    static float Speed() { return instance ? instance->speed : 0; }
    static bool IsMoving() { return Speed() >= 0.15f; }

    /// Resets the joystick outside a fight, for a scene that subscribes it to the game state.
    void GameStateManager_OnStateChanged(GameState current, GameState last, const std::any& data);

private:
    void Awake() override;
    void Start() override;
    void OnFingerHeld(const Pointer& finger);
    void OnFingerTap(const Pointer& finger) const;
    void ResetJoystick();

    Vec2 dragAnchorOriginal{0};
    float dragAnchorImgAlpha = 1;
    float dragPointImgAlpha = 1;
    Vec3 director{0};
    float speed = 0;
};

} // namespace liftora
