/*
 * Turns fight events into animator parameters. Each reaction first draws a variant, then a speed,
 * and only then fires its trigger, so the values are in place when the animation starts. The
 * idling that follows is drawn anew at the same time.
 */
#include "game/battle/arena/AudienceController.h"

#include "engine/world/Animator.h"
#include "game/framework/events/EventDispatcher.h"
#include "game/framework/state/GameStateManager.h"

namespace liftora {

// Ties an animation's trigger to its two parameters and its number of variants, so that `React`
// can serve all four.
struct AudienceController::Reaction {
    const char* trigger;
    const char* speedParameter;
    const char* typeParameter;
    int types;
};

namespace {

float DrawSpeed()
{
    return Random::Range(1.0f, 2.0f);
}

} // namespace

void AudienceController::OnEnable()
{
    // A trigger stays set until a transition uses it, so one left from before could start a stale
    // reaction.
    for (const char* trigger : {"Cheer", "Applause", "Victory", "Defeat"})
        anim->ResetTrigger(AnimatorId(trigger));
    DrawIdling();

    Listen(this, EventID::OnDamage, [this] { React({"Applause", "ApplauseSpeed", "ApplauseType", applauseTypes}); });
    Subscribe(GameStateManager::OnStateChanged(), [this](GameState current, GameState, const std::any&) {
        if (current == GameState::WaitGameOver)
            React({"Defeat", "DefeatSpeed", "DefeatType", defeatTypes});
        else if (current == GameState::WaitComplete)
            React({"Victory", "VictorySpeed", "VictoryType", victoryTypes});
    });
}

void AudienceController::OnTurnStartHandle()
{
    React({"Cheer", "CheeringSpeed", "CheeringType", cheerTypes});
}

void AudienceController::React(const Reaction& reaction)
{
    // The variant is a whole number, passed as a float because the animator parameter is one.
    anim->SetFloat(AnimatorId(reaction.typeParameter), float(Random::Range(0, reaction.types)));
    SetTrigger(AnimatorId(reaction.trigger), AnimatorId(reaction.speedParameter));
}

void AudienceController::SetTrigger(int hash, int hashSpeed)
{
    // Drops a trigger that is still waiting, so that the new speed belongs to a fresh request.
    anim->ResetTrigger(hash);
    anim->SetFloat(hashSpeed, DrawSpeed());
    anim->SetTrigger(hash);
    DrawIdling();
}

void AudienceController::DrawIdling()
{
    anim->SetFloat(AnimatorId("IdleType"), float(Random::Range(0, idleTypes)));
    anim->SetFloat(AnimatorId("IdleSpeed"), DrawSpeed());
}

void AudienceController::RandomAudience()
{
    // With five children, only 0 to 3 are switched; child 4 is never touched.
    const int choices = Owner().ChildCount() - 1;
    const int shown = Random::Range(0, choices);
    for (int child = 0; child < choices; ++child)
        Owner().Child(child).SetActive(child == shown);
}

} // namespace liftora
