#pragma once

#include "game/Engine.h"

#include <functional>

namespace liftora {

/// A base for components that move, turn and scale their own object, on game time. Moves and scales share one slot, so
/// that each stops the other; turns have their own.
class BehaviorController : public Component {
public:
    float moveDuration = 0.1f;
    Ease ease = Ease::Linear;

    /// A local move that leaves the one before it running.
    void MoveToPos(Vec3 pos, float duration, Action callBackComplete = {});
    /// To a world position.
    void MoveUpdate(Vec3 pos, float duration);
    /// Local moves. The first is on real time; the last is linear.
    void MoveUpdateToPos(Vec3 pos, float duration, Action callBackComplete);
    void MoveUpdateToPos(Vec3 pos, float duration, Ease tweenType, Action callBackComplete);
    void MoveUpdateToPos(Vec3 pos, float duration, bool fall, Action callBackComplete);
    void StopMove() { id.Kill(); }

    void RotationUpdate(Vec3 rotationTo) { RotationUpdate(rotationTo, moveDuration); }
    void RotationUpdate(Vec3 rotationTo, float time);
    /// Leaves the turn before it running.
    void RotationToAngle(Vec3 rotationTo, float time, Action callBackComplete = {});

    void ScaleUpdate(Vec3 scale) { ScaleUpdate(scale, moveDuration); }
    void ScaleUpdate(Vec3 scale, float duration) { Replace(tween::Scale(Owner(), scale, duration).Eased(ease)); }

    void UpdateValue(float firstValue, float lastValue, std::function<void(float)> updateValue);

    /// Calls `OnCollision` with whatever takes touches at this object's position.
    void DetectCollision();

protected:
    virtual void OnCollision(Object& /*collider*/) { }

private:
    void Replace(Tween next) { std::exchange(id, next).Kill(); }

    Tween id;
    Tween idrotation;
};

} // namespace liftora
