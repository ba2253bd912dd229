/*
 * Small components that turn, blink or decorate their object, start a chosen animation, or copy
 * one animator's progress into another's parameter.
 */
#include "game/framework/effects/AnimationHelper.h"

#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "game/framework/fsm/Character.h"

namespace liftora {

void AutoRound::Update()
{
    if (isRound)
        Owner().Rotate(velocity * speed * Time::RealDelta());
}

void OnOffObject::OnEnable()
{
    counterTime = 0;
    isOn = true;
}

void OnOffObject::Update()
{
    counterTime += Time::RealDelta();
    // With timeOn 0.5 and timeOff 0.2, the object shows for half a second and vanishes for a
    // fifth. Any overshoot is dropped when the counter restarts.
    if (counterTime >= (isOn ? timeOn : timeOff)) {
        isOn = !isOn;
        counterTime = 0;
    }
    // Scale hides the object while leaving it active, since Update must keep running to bring it
    // back.
    Owner().SetLocalScale(isOn ? 1.0f : 0.0f);
}

void AnimationHelper::PlayMohoiEffect()
{
    mohoiEffect->SetActive(true);
    auto& particles = mohoiEffect->Require<ParticleSystem>();
    particles.Stop();
    particles.Play();
}

void AnimationHelper::ShowTrialEffect()
{
    TrailLeftHand->SetActive(isShowTrail);
    TrialRightHand->SetActive(isShowTrail);
}

void AnimatorHelper::OnSlapHit()
{
    Log::Info("{} has slapped!!", source->Owner().Name());
}

void AnimShowUi::OnEnable()
{
    anim->Play(isBot ? parram2 : parram1);
}

void MotionTimeAnim::LateUpdate()
{
    if (animPlayer && animMachine)
        animMachine->SetFloat(AnimatorId(MOTION_TIME), animPlayer->NormalizedTime());
}

} // namespace liftora
