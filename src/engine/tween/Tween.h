#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class TweenState;

enum class LoopKind { Restart, Yoyo, Incremental };

/// A handle to a running tween; dropping it does not stop the tween. A tween reads its start value when its delay is
/// over, dies with its target, and by default eases out-quad on game time. On a finished tween every operation does
/// nothing.
///
///     tween::Scale(panel, 1, 0.5f).Eased(Ease::OutBack).RealTime().OnComplete(this, &Popup::Ready);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    Tween Eased(Ease ease) const;
    Tween Delay(float seconds) const;
    Tween RealTime(bool real = true) const;
    Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Tags it for `tween::KillId`.
    Tween Id(int id) const;

    /// When the delay is over.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// Not when it is killed.
    Tween OnComplete(Action action) const;
    template <class Owner, class Function>
    Tween OnStart(Owner* owner, Function function) const
    {
        return OnStart({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnUpdate(Owner* owner, Function function) const
    {
        return OnUpdate({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const
    {
        return OnComplete({owner, std::move(function)});
    }

    // On a sequence. A step gives up its own clock and can no longer be killed alone.
    Tween Append(Tween step) const;
    /// Plays `step` alongside the one appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCall(Action action) const;

    /// True until it has completed or been killed.
    explicit operator bool() const;
    void Kill() const;
    /// Jumps to the end.
    void Complete(bool withCallbacks = true) const;
    void Pause() const;
    void Resume() const;

private:
    TweenState* Live() const;

    Ref<Entity> state;
};

/// Starts and stops tweens. Durations are seconds.
namespace tween {

Tween Move(Object& target, Vec3 worldPosition, float duration);
Tween MoveY(Object& target, float worldY, float duration);
Tween LocalMove(Object& target, Vec3 position, float duration);
Tween LocalMoveX(Object& target, float x, float duration);
Tween LocalMoveY(Object& target, float y, float duration);
Tween LocalMoveZ(Object& target, float z, float duration);
Tween AnchoredMove(Object& target, Vec2 position, float duration);
Tween AnchoredMoveX(Object& target, float x, float duration);
Tween AnchoredMoveY(Object& target, float y, float duration);
Tween Scale(Object& target, Vec3 scale, float duration);
Tween Scale(Object& target, float scale, float duration);
/// Each angle takes the shortest way.
Tween Rotate(Object& target, Vec3 worldDegrees, float duration);
Tween LocalRotate(Object& target, Vec3 degrees, float duration);
/// Adds to the local angles; may make full turns.
Tween LocalRotateBy(Object& target, Vec3 degrees, float duration);

/// Along a Catmull-Rom curve from where the target stands through `points`, at an even speed.
Tween Path(Object& target, std::vector<Vec3> worldPoints, float duration);
Tween LocalPath(Object& target, std::vector<Vec3> points, float duration);

struct ShakeStyle {
    float strength = 1;
    int vibrato = 10; ///< Changes of direction a second.
    float randomness = 90; ///< Degrees by which a swing may miss the opposite direction.
    bool snap = false; ///< Keeps to whole units.
    bool fadeOut = true;
};
/// Shakes the local position and ends where it began.
Tween Shake(Object& target, float duration, ShakeStyle style);

Tween Fade(Graphic& target, float alpha, float duration);
Tween Fade(CanvasGroup& target, float alpha, float duration);
Tween Tint(Graphic& target, Color color, float duration);
Tween Fill(Image& target, float amount, float duration);

/// Reports each value to `set` for as long as `target` lives.
Tween Value(Entity& target, float from, float to, float duration, std::function<void(float)> set);
/// Calls `action` after a delay. Unlike `Component::After`, it is killed along with other tweens.
Tween Call(Entity& target, float delay, Action action);
/// An empty sequence, to append to in this same frame.
Tween Sequence(Entity& target);

/// Stops the tweens of this very object or component, without their callbacks.
void Kill(const Entity& target);
/// Jumps them to their ends.
void Complete(const Entity& target, bool withCallbacks);
bool IsTweening(const Entity& target);
void KillId(int id);
void KillAll();

} // namespace tween

} // namespace engine
