#pragma once

#include "game/Engine.h"

#include <any>

namespace liftora {

class Character;
class FiniteStateMachine;

/// One state of an actor. The actor owns its states, usually as members, and reuses them.
class FiniteState : public Entity {
public:
    static constexpr float STOPPING_DISTANCE = 0.5f;

    FiniteState(Object& source, FiniteStateMachine& finiteStateMachine)
        : source(source)
        , finiteStateMachine(finiteStateMachine)
    {
    }

    Action OnDone; ///< Called by a timer state when its time is up.

    virtual void Enter(const std::any& /*data*/) { }
    virtual void HandleInput() { }
    virtual void DoUpdate() { }
    virtual void DoFixedUpdate() { }
    virtual void Exit() { }
    virtual void Cancel() { }

protected:
    Ref<Object> source;
    FiniteStateMachine& finiteStateMachine;
};

/// Holds the current state of an actor.
class FiniteStateMachine {
public:
    /// Null before the first state.
    FiniteState* CurrentState() const { return current.Get(); }

    /// Exits the current state, even when it is `newState`, and enters that one.
    void ChangeState(FiniteState& newState, const std::any& data = {});
    /// Enters a state, if given one, without exiting the current one.
    void Initialize(FiniteState* startingState);
    void Clear() { current = nullptr; }

private:
    Ref<FiniteState> current;
};

/// A state of a `Character`. Entering it posts `OnFSMStateEnter`.
class CharacterFinitState : public FiniteState {
public:
    CharacterFinitState(Character& character, FiniteStateMachine& finiteStateMachine);

    void Enter(const std::any& data) override;

protected:
    Ref<Character> character;
};

/// A state that calls `OnDone` once for each `Enter`, in the frame after its time has run out. `Enter` leaves
/// `elapsedTime` as it is: each subclass sets where it starts.
class TimerFiniteState : public CharacterFinitState {
public:
    TimerFiniteState(Character& character, FiniteStateMachine& finiteStateMachine, float time)
        : CharacterFinitState(character, finiteStateMachine)
        , totalTime(time)
    {
    }

    float totalTime; ///< Seconds of game time.
    float elapsedTime = 0;

    float Process() const { return Clamp01(elapsedTime / (totalTime > 0 ? totalTime : 1)); }

    void Enter(const std::any& data) override;
    void DoUpdate() override;

protected:
    bool isTimeOut = false;
};

} // namespace liftora
