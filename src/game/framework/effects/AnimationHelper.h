#pragma once

// Small components that animate their object, or that a clip's events are bound to.

#include "game/Engine.h"

#include <string>

namespace engine {
class Animator;
} // namespace engine

namespace liftora {

class Character;

/// Turns its object about its own axes, on real time.
class AutoRound : public Component {
public:
    bool isRound = true;
    float speed = 0; ///< Degrees a second.
    Vec3 velocity{0, 0, -1};

private:
    void Update() override;
};

/// Blinks its object by scale, on real time.
class OnOffObject : public Component {
public:
    float timeOn = 0;
    float timeOff = 0;

private:
    void OnEnable() override;
    void Update() override;

    float counterTime = 0;
    bool isOn = true;
};

/// A figure's sweat and the trails of its hands.
class AnimationHelper : public Component {
public:
    Ref<Object> mohoiEffect;
    Ref<Object> TrailLeftHand;
    Ref<Object> TrialRightHand;
    bool isShowTrail = true;

    void PlayMohoiEffect();
    void ShowTrialEffect();
};

/// Logs a character's slap.
class AnimatorHelper : public Component {
public:
    Ref<Character> source;

    void OnSlapHit();
};

/// Takes the exercise clips' money event, which pays nothing: income has its own clock.
class AnimationFunction : public Component {
public:
    void OnEventAddMoney() { }
};

/// Plays one of two states from its start whenever it is enabled.
class AnimShowUi : public Component {
public:
    Ref<Animator> anim;
    bool isBot = false;
    std::string parram1;
    std::string parram2; ///< For an opponent.

    /// Takes the clips' attack event, which has no effect outside a fight.
    void EventAnimAttack() { }

private:
    void OnEnable() override;
};

/// Keeps a machine's motion in step with the figure that works it.
class MotionTimeAnim : public Component {
public:
    static constexpr const char* MOTION_TIME = "motion_time";

    Ref<Animator> animPlayer;
    Ref<Animator> animMachine;

private:
    void LateUpdate() override;
};

/// Mark an object; they have no behaviour.
class RaiseEventHelper : public Component { };
class GameController : public Component { };

} // namespace liftora
