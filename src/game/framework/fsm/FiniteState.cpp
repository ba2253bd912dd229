/*
 * Switches an actor's states and times those that end by themselves. Entering a character state
 * posts an event whose listeners run before `Enter` returns.
 */
#include "game/framework/fsm/FiniteState.h"

#include "game/framework/events/EventDispatcher.h"
#include "game/framework/fsm/Character.h"

namespace liftora {

void FiniteStateMachine::ChangeState(FiniteState& newState, const std::any& data)
{
    if (current)
        current->Exit();
    // Set before `Enter`, so that listeners to its event already find the new state as the current
    // one.
    current = newState;
    newState.Enter(data);
}

void FiniteStateMachine::Initialize(FiniteState* startingState)
{
    if (!startingState)
        return;
    current = startingState;
    startingState->Enter({});
}

CharacterFinitState::CharacterFinitState(Character& character, FiniteStateMachine& finiteStateMachine)
    : FiniteState(character.Owner(), finiteStateMachine)
    , character(character)
{
}

void CharacterFinitState::Enter(const std::any& /*data*/)
{
    PostEvent(EventID::OnFSMStateEnter, *this);
}

void TimerFiniteState::Enter(const std::any& data)
{
    CharacterFinitState::Enter(data);
    isTimeOut = false;
}

void TimerFiniteState::DoUpdate()
{
    if (isTimeOut)
        return;
    if (totalTime <= elapsedTime) {
        // Set before the call: if `OnDone` enters this state again, the false from `Enter` must
        // survive.
        isTimeOut = true;
        OnDone();
    } else {
        elapsedTime += Time::Delta();
    }
}

} // namespace liftora
