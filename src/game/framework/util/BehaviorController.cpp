/*
 * Starts tweens on the component's own object and keeps their handles, so that a later call can
 * stop an earlier one. Moves go into `id` and turns into `idrotation`.
 */
#include "game/framework/util/BehaviorController.h"

#include "engine/ui/Interface.h"

namespace liftora {

void BehaviorController::MoveToPos(Vec3 pos, float duration, Action callBackComplete)
{
    // Overwrites the handle without ending its tween, so `StopMove` reaches only the newest move.
    id = tween::LocalMove(Owner(), pos, duration).Eased(ease).OnComplete(std::move(callBackComplete));
}

void BehaviorController::MoveUpdate(Vec3 pos, float duration)
{
    Replace(tween::Move(Owner(), pos, duration).Eased(ease));
}

void BehaviorController::MoveUpdateToPos(Vec3 pos, float duration, Action callBackComplete)
{
    MoveUpdateToPos(pos, duration, ease, std::move(callBackComplete));
    // Has to follow the call above, which puts the new tween into `id`.
    id.RealTime();
}

void BehaviorController::MoveUpdateToPos(Vec3 pos, float duration, Ease tweenType, Action callBackComplete)
{
    Replace(tween::LocalMove(Owner(), pos, duration).Eased(tweenType).OnComplete(std::move(callBackComplete)));
}

void BehaviorController::MoveUpdateToPos(Vec3 pos, float duration, bool /*fall*/, Action callBackComplete)
{
    // The flag only selects this overload; true and false move alike.
    MoveUpdateToPos(pos, duration, Ease::Linear, std::move(callBackComplete));
}

void BehaviorController::RotationUpdate(Vec3 rotationTo, float time)
{
    // `RotationToAngle` overwrites the handle, so the old turn has to be ended while it can still
    // be reached.
    idrotation.Kill();
    RotationToAngle(rotationTo, time);
}

void BehaviorController::RotationToAngle(Vec3 rotationTo, float time, Action callBackComplete)
{
    idrotation = tween::LocalRotate(Owner(), rotationTo, time).Eased(ease).OnComplete(std::move(callBackComplete));
}

void BehaviorController::UpdateValue(float firstValue, float lastValue, std::function<void(float)> updateValue)
{
    // Kept in neither slot, so `StopMove` does not end it and several can run side by side.
    tween::Value(*this, firstValue, lastValue, moveDuration, std::move(updateValue)).Eased(ease);
}

void BehaviorController::DetectCollision()
{
    // Takes the object's world position to the screen, where touches are tested. With nothing
    // there, `OnCollision` is not called.
    if (Object* hit = Interface::HitTest(Canvas::WorldToScreen(Owner().Position())))
        OnCollision(*hit);
}

} // namespace liftora
