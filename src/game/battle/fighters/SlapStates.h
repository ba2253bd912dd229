/*
 * Defines animation states that differ mainly in their trigger and in the range their variant is
 * drawn from. TriggerFiniteState fires the cue on entry and resets it on exit. Two kinds add logic
 * of their own: the power states settle their cue at each entry, and the waiting state fires a
 * second cue on a timer.
 */
#pragma once

#include "game/battle/fighters/FighterStates.h"
#include "game/framework/events/Messages.h"

// The states of a contest in which the two take turns. Boxing uses none of them.

namespace liftora {

struct MessageSlap {
    TeamType team = TeamType::Red;
    int result = 0;
};

class ReadySlapFiniteState : public TriggerFiniteState {
public:
    ReadySlapFiniteState(Character& character, FiniteStateMachine& machine)
        : TriggerFiniteState(character, machine, {"Ready"})
    {
    }
};

/// Plays one of two animations, by the power (an `int`) that it is entered with.
class PowerFiniteState : public TriggerFiniteState {
public:
    // The base gets an empty cue, which Enter replaces before anything is fired.
    PowerFiniteState(Character& character, FiniteStateMachine& machine, Cue normal, Cue mega)
        : TriggerFiniteState(character, machine, {})
        , normal(std::move(normal))
        , mega(std::move(mega))
    {
    }

    void Enter(const std::any& data) override
    {
        // The pointer form of any_cast gives null instead of throwing when the data holds no int.
        const int* power = std::any_cast<int>(&data);
        cue = power && *power > 1 ? normal : mega;
        // Must follow the choice: the base fires whatever is in cue, and Exit later resets that
        // same cue.
        TriggerFiniteState::Enter(data);
    }

private:
    Cue normal;
    Cue mega;
};

class SlapStateMachine : public PowerFiniteState {
public:
    // Upper bounds are not drawn, so the variants run from 0 to 19 and from 0 to 25.
    SlapStateMachine(Character& character, FiniteStateMachine& machine)
        : PowerFiniteState(
            character, machine, {"SlapNormal", "SlapNormalType", 0, 20}, {"SlapMega", "SlapMegaType", 0, 26})
    {
    }
};

class GetSlapFiniteState : public PowerFiniteState {
public:
    GetSlapFiniteState(Character& character, FiniteStateMachine& machine)
        : PowerFiniteState(
            character, machine, {"GetSlapNormal", "GetSlapNormalType", 0, 5}, {"GetSlapMega", "GetSlapMegaType", 0, 8})
    {
    }
};

class HappySlapFiniteState : public TriggerFiniteState {
public:
    HappySlapFiniteState(Character& character, FiniteStateMachine& machine)
        : TriggerFiniteState(character, machine, {"Happy", "HappyType", 0, 10})
    {
    }
};

class TimeOutSlapFiniteState : public TriggerFiniteState {
public:
    TimeOutSlapFiniteState(Character& character, FiniteStateMachine& machine)
        : TriggerFiniteState(character, machine, {"Sad", "SadType", 0, 11})
    {
    }
};

/// Waits for the other's turn, and taunts now and then.
class WaitSlapFiniteState : public TriggerFiniteState {
public:
    WaitSlapFiniteState(Character& character, FiniteStateMachine& machine)
        : TriggerFiniteState(character, machine, {"Wait"})
    {
    }

    void Enter(const std::any& data) override
    {
        // Without this, time left over from the last wait would count: after leaving at 3.5
        // seconds, the next taunt would come in half a second.
        waited = 0;
        TriggerFiniteState::Enter(data);
    }

    void DoUpdate() override
    {
        waited += Time::Delta();
        if (waited >= TauntAfter) {
            // Starting below zero leaves room for the taunt itself, so taunts come about 4, 10 and
            // 16 seconds after entry.
            waited = -TauntLength;
            Fire(taunt);
        }
    }

    void Exit() override
    {
        TriggerFiniteState::Exit();
        // The base resets only the "Wait" trigger. A taunt fired just before leaving could
        // otherwise stay pending and play during a later state.
        Reset(taunt);
    }

private:
    static constexpr float TauntAfter = 4; ///< Seconds of game time, like the next.
    static constexpr float TauntLength = 2;

    const Cue taunt{"Provocation", "ProvocationType", 0, 9};
    float waited = 0;
};

class VictoryFiniteState : public TriggerFiniteState {
public:
    VictoryFiniteState(Character& character, FiniteStateMachine& machine)
        : TriggerFiniteState(character, machine, {"Victory", "VictoryType", 0, 12})
    {
    }
};

class IdleFighttingFiniteState : public TriggerFiniteState {
public:
    IdleFighttingFiniteState(
        Character& character, FiniteStateMachine& machine, std::string trigger, int minParam, int maxParam)
        : TriggerFiniteState(character, machine, {std::move(trigger), "ParramIdle", minParam, maxParam})
    {
    }
};

} // namespace liftora
