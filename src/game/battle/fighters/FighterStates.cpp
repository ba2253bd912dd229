/*
 * Turns entering and leaving a state into setting and clearing an animator trigger, with an
 * optional random variant.
 */
#include "game/battle/fighters/FighterStates.h"

#include "engine/world/Animator.h"
#include "game/framework/fsm/Character.h"

namespace liftora {

void TriggerFiniteState::Enter(const std::any& data)
{
    CharacterFinitState::Enter(data);
    Fire(cue);
}

void TriggerFiniteState::Exit()
{
    CharacterFinitState::Exit();
    Reset(cue);
}

void TriggerFiniteState::Fire(const Cue& played)
{
    // Clears a trigger still pending from before; the variant is then set ahead of the new one, so
    // the animation starts with it.
    Reset(played);
    if (!played.variantParameter.empty())
        character->SetAnimationFloat(
            AnimatorId(played.variantParameter), Random::Range(played.minParam, played.maxParam));
    character->TriggerAnimation(played.trigger);
}

void TriggerFiniteState::Reset(const Cue& played)
{
    character->ResetTriggerAnimation(std::array{AnimatorId(played.trigger)});
}

} // namespace liftora
