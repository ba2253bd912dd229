#pragma once

#include "game/framework/fsm/FiniteState.h"

#include <span>
#include <string_view>

namespace engine {
class Animator;
} // namespace engine

namespace liftora {

/// An actor with a state machine, which it steps every frame and every physics step. A subclass that overrides one of
/// those hooks calls this one.
class Unit : public Component {
protected:
    void Update() override;
    void FixedUpdate() override;

    FiniteStateMachine fsm;
};

/// A `Unit` with an animator. Parameters and triggers go by their `AnimatorId`.
class Character : public Unit {
public:
    Ref<Animator> anim; ///< When not wired, the first one among the children.
    bool isUnlocked = false;

    FiniteState* CurrentState() const { return fsm.CurrentState(); }

    virtual void Init() { }

    /// Without `force`, only moves the parameter towards `value` by this frame's share.
    void SetAnimationFloat(int param, float value, bool force);
    void SetAnimationFloat(int param, int value) { SetAnimationFloat(param, float(value), true); }
    void SetAnimationBool(int param, bool value);
    void TriggerAnimation(std::string_view idAni);
    void TriggerAnimation(int param);
    void ResetTriggerAnimation(std::span<const int> param);

    /// Calls back after seconds of real time, in place of the call that is pending.
    void DelayCall(float time, Action callback);

protected:
    void Awake() override;
    void OnDisable() override { delayCoroutine.Stop(); }

private:
    Task delayCoroutine;
};

} // namespace liftora
