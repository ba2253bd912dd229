#pragma once

#include "game/framework/fsm/FiniteState.h"

namespace liftora {

/// A timed state that fires the animator trigger `id` when it is entered.
class TriggerGymFiniteState : public TimerFiniteState {
public:
    TriggerGymFiniteState(Character& character, FiniteStateMachine& machine, float time, std::string id);

    void SetElapsed(float begin) { elapsedTime = begin; }
    void Enter(const std::any& data) override;
    void Exit() override;

private:
    std::string id;
    int hashAnim;
};

/// A character at an exercise. It stays current after its time is up, until the next exercise replaces it.
class ExercisesGymFiniteState : public TriggerGymFiniteState {
public:
    static constexpr float Length = 5; ///< Seconds of game time.

    /// `speedExtend` tells by how much the character is hurrying: 1 runs the timer twice as fast.
    ExercisesGymFiniteState(
        Character& character, FiniteStateMachine& machine, float time, std::string id, float (*speedExtend)());

    void DoUpdate() override;

private:
    float (*speedExtend)();
};

/// A character at rest.
class IdleGymFiniteState : public TriggerGymFiniteState {
public:
    IdleGymFiniteState(Character& character, FiniteStateMachine& machine, float time)
        : TriggerGymFiniteState(character, machine, time, "Idle")
    {
    }
};

/// A machine's own motion, which nothing hurries.
class MachineGymFiniteState : public TriggerGymFiniteState {
public:
    using TriggerGymFiniteState::TriggerGymFiniteState;
};

} // namespace liftora
