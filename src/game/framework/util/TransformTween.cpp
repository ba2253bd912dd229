/*
 * Starts tweens on an object and chains the way back where one is asked for. The move, rotate and
 * jump tweens first kill those already running on the object; the shake does not. A starting value
 * such as `from` is used only as the place to return to, and the object is not put there first.
 */
#include "game/framework/util/TransformTween.h"

namespace liftora {
namespace {

bool Exists(const Ref<Object>& transform, std::string_view operation)
{
    if (!transform)
        Log::Error("[TransformExtend] {}:  NULL", operation);
    return bool(transform);
}

} // namespace

void TransformTween::DoScale(
    Ref<Object> transform, float scaleFrom, float scaleTo, float timeAnimation, float delayTime, bool autoRevese)
{
    if (!Exists(transform, "DoScale"))
        return;
    if (autoRevese)
        tween::Kill(*transform);
    // The way there takes 0.35 of the time even when there is no way back: of 2 seconds, 0.7 go
    // there and 1.3 back.
    const Tween there = tween::Scale(*transform, scaleTo, 0.35f * timeAnimation).Eased(Ease::InCubic);
    if (autoRevese) {
        there.Delay(delayTime).OnComplete(
            transform.Get(), [=] { tween::Scale(*transform, scaleFrom, 0.65f * timeAnimation).Eased(Ease::OutCubic); });
    }
}

void TransformTween::DoMoveZ(
    Ref<Object> transform, float from, float to, float timeAnimation, float delayTime, bool autoRevese, Action onDone)
{
    if (!Exists(transform, "DoMoveZ"))
        return;
    tween::Kill(*transform);
    if (!autoRevese) {
        tween::LocalMoveZ(*transform, to, timeAnimation).Eased(Ease::OutCubic).Delay(delayTime).OnComplete(onDone);
        return;
    }
    // Captures by value, because it runs after this function has returned. The caller's action
    // hangs on this second part, so it fires after the return and not at the turning point.
    const auto back
        = [=] { tween::LocalMoveZ(*transform, from, 0.3f * timeAnimation).Eased(Ease::OutCubic).OnComplete(onDone); };
    tween::LocalMoveZ(*transform, to, 0.7f * timeAnimation)
        .Eased(Ease::InCubic)
        .Delay(delayTime)
        .OnComplete(transform.Get(), back);
}

void TransformTween::DoRotateZ(Ref<Object> transform, float to, float timeAnimation, float delayTime, Action onDone)
{
    if (!Exists(transform, "DoRotateZ"))
        return;
    tween::Kill(*transform);
    // Turns for 0.7 of the given time, so 2 seconds means 1.4 after the delay.
    tween::Rotate(*transform, {0, 0, to}, 0.7f * timeAnimation)
        .Eased(Ease::InOutCubic)
        .Delay(delayTime)
        .OnComplete(std::move(onDone));
}

void TransformTween::DoShakeScreen(
    Object& transform, float timeAnimation, float strength, float timeDelay, Action onDone)
{
    tween::Shake(transform, timeAnimation, {.strength = strength}).Delay(timeDelay).OnComplete(std::move(onDone));
}

void TransformTween::DoRotate(Ref<Object> transform, float timeAnimation, int loop, Action onAnimationDone)
{
    if (!transform)
        return;
    tween::Kill(*transform);
    // Linear easing keeps the speed even where one turn meets the next.
    tween::LocalRotateBy(*transform, {0, 0, -360}, timeAnimation)
        .Eased(Ease::Linear)
        .Loops(loop, LoopKind::Incremental)
        .OnComplete(std::move(onAnimationDone));
}

void TransformTween::DoJump(Ref<Object> transform, float timeAnimation, int loop, float detalY, Action onAnimationDone)
{
    if (!transform)
        return;
    tween::Kill(*transform);
    // Every second loop runs backwards, so an even count ends where it began and an odd one ends
    // at `detalY`.
    tween::LocalMoveY(*transform, detalY, timeAnimation)
        .Loops(loop, LoopKind::Yoyo)
        .OnComplete(std::move(onAnimationDone));
}

} // namespace liftora
