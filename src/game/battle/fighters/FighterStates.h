#pragma once

#include "game/framework/fsm/FiniteState.h"

namespace liftora {

/// A state that is one animation: it fires a trigger on entry and resets it on exit. It can first draw which variant
/// of the animation plays.
class TriggerFiniteState : public CharacterFinitState {
public:
    struct Cue {
        std::string trigger;
        std::string variantParameter; ///< Empty when the animation has no variants.
        int minParam = 0;
        int maxParam = 0; ///< Never drawn, unless it equals `minParam`.
    };

    TriggerFiniteState(Character& character, FiniteStateMachine& machine, Cue cue)
        : CharacterFinitState(character, machine)
        , cue(std::move(cue))
    {
    }

    void Enter(const std::any& data) override;
    void Exit() override;

protected:
    void Fire(const Cue& played);
    void Reset(const Cue& played);

    Cue cue;
};

/// A fighter's attack, finisher, victory or knockout.
class FighttingFiniteState : public TriggerFiniteState {
public:
    FighttingFiniteState(
        Character& character, FiniteStateMachine& machine, std::string trigger, int minParam = 0, int maxParam = 0)
        : TriggerFiniteState(character, machine, {std::move(trigger), "Param_fighting", minParam, maxParam})
    {
    }
};

/// A fighter's guard.
class IdleSlapFiniteState : public TriggerFiniteState {
public:
    IdleSlapFiniteState(Character& character, FiniteStateMachine& machine)
        : TriggerFiniteState(character, machine, {"Idle"})
    {
    }
};

} // namespace liftora
