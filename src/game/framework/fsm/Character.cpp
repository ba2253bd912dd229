/*
 * Drives the current state each frame, input before update, and at each physics step, and passes a
 * character's animation requests on to its animator. It also keeps one delayed call, which
 * disabling the character stops.
 */
#include "game/framework/fsm/Character.h"

#include "engine/world/Animator.h"

namespace liftora {
namespace {

constexpr float DampTime = 0.1f; ///< Seconds of game time.

Routine CallAfter(float time, Action callback)
{
    // Even a time of 0 waits a frame, so the callback never runs inside `DelayCall` itself.
    if (time <= 0)
        co_await NextFrame();
    co_await RealSeconds(time);
    callback();
}

} // namespace

void Unit::Update()
{
    if (FiniteState* state = fsm.CurrentState())
        state->HandleInput();
    // Read again: the input may have changed the state.
    if (FiniteState* state = fsm.CurrentState())
        state->DoUpdate();
}

void Unit::FixedUpdate()
{
    if (FiniteState* state = fsm.CurrentState())
        state->DoFixedUpdate();
}

void Character::Awake()
{
    if (!anim)
        anim = Owner().FindInChildren<Animator>();
}

void Character::SetAnimationFloat(int param, float value, bool force)
{
    // Forced values apply at once; others are damped, so reaching the target takes repeated calls,
    // one per frame.
    if (force)
        anim->SetFloat(param, value);
    else
        anim->SetFloat(param, value, DampTime, Time::Delta());
}

void Character::SetAnimationBool(int param, bool value)
{
    anim->SetBool(param, value);
}

void Character::TriggerAnimation(std::string_view idAni)
{
    TriggerAnimation(AnimatorId(idAni));
}

void Character::TriggerAnimation(int param)
{
    anim->SetTrigger(param);
}

void Character::ResetTriggerAnimation(std::span<const int> param)
{
    for (const int trigger : param)
        anim->ResetTrigger(trigger);
}

void Character::DelayCall(float time, Action callback)
{
    delayCoroutine.Stop();
    delayCoroutine = StartRoutine(CallAfter(time, std::move(callback)));
}

} // namespace liftora
