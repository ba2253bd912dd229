/*
 * Ties timed states to animator triggers: entering a state fires its trigger and leaving it clears
 * that trigger. The exercise state also speeds up its own timer by a factor that it asks for on
 * each update.
 */
#include "game/gym/income/GymStates.h"

#include "engine/world/Animator.h"
#include "game/framework/fsm/Character.h"

namespace liftora {

// The hash is taken from the member because the parameter of the same name has already been moved
// from. This relies on id being declared before hashAnim.
TriggerGymFiniteState::TriggerGymFiniteState(
    Character& character, FiniteStateMachine& machine, float time, std::string id)
    : TimerFiniteState(character, machine, time)
    , id(std::move(id))
    , hashAnim(AnimatorId(this->id))
{
}

void TriggerGymFiniteState::Enter(const std::any& data)
{
    TimerFiniteState::Enter(data);
    character->ResetTriggerAnimation({&hashAnim, 1});
    character->TriggerAnimation(id);
}

void TriggerGymFiniteState::Exit()
{
    TimerFiniteState::Exit();
    // A trigger that the animator has not used yet would otherwise fire during the next state.
    character->ResetTriggerAnimation({&hashAnim, 1});
}

ExercisesGymFiniteState::ExercisesGymFiniteState(
    Character& character, FiniteStateMachine& machine, float time, std::string id, float (*speedExtend)())
    : TriggerGymFiniteState(character, machine, time, std::move(id))
    , speedExtend(speedExtend)
{
}

void ExercisesGymFiniteState::DoUpdate()
{
    TimerFiniteState::DoUpdate();
    // This comes on top of the base timer's own step. With a factor of 1, the 5 seconds of an
    // exercise pass in 2.5.
    elapsedTime += speedExtend() * Time::Delta();
}

} // namespace liftora
