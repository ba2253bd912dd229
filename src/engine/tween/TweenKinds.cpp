/*
 * Builds the concrete tweens out of two nested closures. The outer one runs once, when the tween
 * begins, reads the target and returns the inner one, which then shows each progress. Helpers wrap
 * this pattern for a property, one axis, a plain field, angles and a curve, and the public
 * functions choose a helper with the getter and setter it works on. `TweenState::Play` takes
 * ownership of the result and returns the handle.
 */
#include "engine/core/Random.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::tween {

namespace {

/// `prepare` looks at the target when the tween begins, and gives the function that shows each progress.
template <class Target, class Prepare>
class PreparedTween final : public TweenState {
public:
    PreparedTween(Target& subject, float duration, Prepare prepare)
        : TweenState(subject, duration)
        , subject(subject)
        , prepare(std::move(prepare))
    {
    }

private:
    // Runs on the first seek, after the delay, so the start value is the one the target has then
    // and not the one it had when the tween was made.
    void Begin() override { show.emplace(prepare(subject)); }
    // `show` is filled by now: `Seek` calls `Begin` before it shows anything, and a sequence
    // rewinds only steps that have begun.
    void Apply(float progress, bool) override { (*show)(subject, progress); }

    Target& subject; ///< Only used while `target` lives.
    Prepare prepare;
    // Empty until `Begin`, because the closure can only be made from the target's state at that
    // time.
    std::optional<std::invoke_result_t<Prepare&, Target&>> show;
};

template <class Target, class Prepare>
Tween Play(Target& target, float duration, Prepare prepare)
{
    return TweenState::Play(std::make_unique<PreparedTween<Target, Prepare>>(target, duration, std::move(prepare)));
}

/// Exact at both ends.
template <class T>
T Blend(const T& from, const T& to, float progress)
{
    // The sum could miss `to` by a rounding error, so 1 is handled apart. Progress beyond 1
    // carries on past the end: from 0 to 10, 1.1 gives 11.
    return progress == 1 ? to : from + (to - from) * progress;
}

template <auto Get, auto Set, class T>
Tween Property(Object& target, T end, float duration)
{
    return Play(target, duration, [end](Object& object) {
        return [start = std::invoke(Get, object), end](
                   Object& moved, float progress) { std::invoke(Set, moved, Blend(start, end, progress)); };
    });
}

// Reads the whole value again at each step and replaces one component, so tweens on different axes
// of the same target can run together without undoing each other.
template <auto Get, auto Set>
Tween Axis(Object& target, int axis, float end, float duration)
{
    return Play(target, duration, [axis, end](Object& object) {
        return [start = std::invoke(Get, object)[axis], axis, end](Object& moved, float progress) {
            auto value = std::invoke(Get, moved);
            value[axis] = Blend(start, end, progress);
            std::invoke(Set, moved, value);
        };
    });
}

// `field` is held by reference for the whole tween, so it must be a part of `target` and live as
// long.
template <class Target, class T>
Tween Field(Target& target, T& field, T end, float duration)
{
    return Play(target, duration, [&field, end](Target&) {
        return [&field, start = field, end](Target&, float progress) { field = Blend(start, end, progress); };
    });
}

template <auto Get, auto Set>
Tween Turn(Object& target, Vec3 degrees, bool relative, float duration)
{
    return Play(target, duration, [degrees, relative](Object& object) {
        const Vec3 start = ToEuler(std::invoke(Get, object));
        Vec3 change = degrees;
        // An absolute turn is reduced to the nearest equivalent, at most 180 degrees either way.
        // From 350 to 10 the difference is -340, whose remainder is 20, so it goes on to 370 and
        // not back through 180. A relative turn skips the loop and keeps full turns.
        for (int axis = 0; axis < 3 && !relative; ++axis)
            change[axis] = std::remainder(degrees[axis] - start[axis], 360.0f);
        return [start, change](Object& turned, float t) { std::invoke(Set, turned, FromEuler(start + change * t)); };
    });
}

/// A Catmull-Rom curve, cut into short straight pieces so that it can be walked at an even speed.
class Curve {
public:
    // `points` must hold at least one point; `Follow` sees to that by putting in the start.
    explicit Curve(const std::vector<Vec3>& points)
    {
        constexpr int PiecesPerSpan = 16;
        // The first and last points stand in for the neighbours that the outermost spans lack.
        const auto at = [&points](int index) { return points[std::clamp(index, 0, int(points.size()) - 1)]; };
        Add(points.front());
        for (int span = 0; span + 1 < int(points.size()); ++span) {
            const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
            // Piece 0 is left out because the span before, or the first `Add`, has already stored
            // `b`. The last sample is `c` itself, so the curve meets the given points exactly.
            // Three points make 1 + 2 * 16 = 33 samples.
            for (int piece = 1; piece < PiecesPerSpan; ++piece) {
                const float t = float(piece) / PiecesPerSpan;
                Add(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
            }
            Add(c);
        }
    }

    // Finds the piece that holds the wanted distance and blends within it. With distances 0, 2 and
    // 6, a fraction of 0.5 means 3, which lies 0.25 of the way along the second piece. An easing
    // that overshoots is held at the ends.
    Vec3 At(float fraction) const
    {
        const float distance = Clamp01(fraction) * distances.back();
        // Takes the first distance strictly greater, so the piece found has a length above zero
        // even where points coincide. `next` is at least 1, as the first distance is 0.
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == samples.size())
            return samples.back();
        const float within = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        return Lerp(samples[next - 1], samples[next], within);
    }

private:
    void Add(Vec3 point)
    {
        // Must come before the sample is stored, since `samples.back()` is still the previous
        // point here.
        distances.push_back(samples.empty() ? 0 : distances.back() + glm::distance(samples.back(), point));
        samples.push_back(point);
    }

    std::vector<Vec3> samples;
    std::vector<float> distances;
};

template <auto Get, auto Set>
Tween Follow(Object& target, std::vector<Vec3> points, float duration)
{
    return Play(target, duration, [points = std::move(points)](Object& object) mutable {
        // The curve starts where the target stands when the tween begins. A path that already
        // starts there gets no second copy of the point.
        if (const Vec3 start = std::invoke(Get, object); points.empty() || points.front() != start)
            points.insert(points.begin(), start);
        return [curve = Curve(points)](Object& moved, float t) { std::invoke(Set, moved, curve.At(t)); };
    });
}

// The anchored position belongs to the object's rectangle, so this pair of functions gives
// `Property` and `Axis` a getter and setter that take the object.
Vec2 Anchored(Object& object)
{
    return object.Rect().AnchoredPosition();
}

void SetAnchored(Object& object, Vec2 position)
{
    object.Rect().SetAnchoredPosition(position);
}

void SetScale(Object& object, Vec3 scale)
{
    object.SetLocalScale(scale);
}

/// The offsets that a shake swings through, from none to none.
std::vector<Vec3> Swings(float duration, const ShakeStyle& style)
{
    RandomStream random(Time::FrameCount());
    // At least 2, so that even a very short shake has one offset between its two still ends. A
    // vibrato of 10 over 0.5 seconds gives 5, hence 6 entries, of which the first and last stay
    // zero.
    const int count = std::max(2, SaturateToInt(float(style.vibrato) * duration));
    std::vector<Vec3> swings(count + 1, Vec3(0));
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // Half a turn sends each swing to the other side, give or take the randomness.
        angle += 180 + random.Range(-style.randomness, style.randomness);
        // With a count of 5 the fading factors are 1, 0.8, 0.6 and 0.4.
        const float strength = style.strength * (style.fadeOut ? 1 - float(i - 1) / float(count) : 1);
        swings[i] = FromEuler({0, 0, angle}) * Vec3(strength, 0, 0);
    }
    return swings;
}

} // namespace

Tween Move(Object& target, Vec3 worldPosition, float duration)
{
    return Property<&Object::Position, &Object::SetPosition>(target, worldPosition, duration);
}

Tween MoveY(Object& target, float worldY, float duration)
{
    return Axis<&Object::Position, &Object::SetPosition>(target, 1, worldY, duration);
}

Tween LocalMove(Object& target, Vec3 position, float duration)
{
    return Property<&Object::LocalPosition, &Object::SetLocalPosition>(target, position, duration);
}

Tween LocalMoveX(Object& target, float x, float duration)
{
    return Axis<&Object::LocalPosition, &Object::SetLocalPosition>(target, 0, x, duration);
}

Tween LocalMoveY(Object& target, float y, float duration)
{
    return Axis<&Object::LocalPosition, &Object::SetLocalPosition>(target, 1, y, duration);
}

Tween LocalMoveZ(Object& target, float z, float duration)
{
    return Axis<&Object::LocalPosition, &Object::SetLocalPosition>(target, 2, z, duration);
}

Tween AnchoredMove(Object& target, Vec2 position, float duration)
{
    return Property<Anchored, SetAnchored>(target, position, duration);
}

Tween AnchoredMoveX(Object& target, float x, float duration)
{
    return Axis<Anchored, SetAnchored>(target, 0, x, duration);
}

Tween AnchoredMoveY(Object& target, float y, float duration)
{
    return Axis<Anchored, SetAnchored>(target, 1, y, duration);
}

Tween Scale(Object& target, Vec3 scale, float duration)
{
    return Property<&Object::LocalScale, SetScale>(target, scale, duration);
}

Tween Scale(Object& target, float scale, float duration)
{
    return Scale(target, Vec3(scale), duration);
}

Tween Rotate(Object& target, Vec3 worldDegrees, float duration)
{
    return Turn<&Object::Rotation, &Object::SetRotation>(target, worldDegrees, false, duration);
}

Tween LocalRotate(Object& target, Vec3 degrees, float duration)
{
    return Turn<&Object::LocalRotation, &Object::SetLocalRotation>(target, degrees, false, duration);
}

Tween LocalRotateBy(Object& target, Vec3 degrees, float duration)
{
    return Turn<&Object::LocalRotation, &Object::SetLocalRotation>(target, degrees, true, duration);
}

Tween Path(Object& target, std::vector<Vec3> worldPoints, float duration)
{
    return Follow<&Object::Position, &Object::SetPosition>(target, std::move(worldPoints), duration);
}

Tween LocalPath(Object& target, std::vector<Vec3> points, float duration)
{
    return Follow<&Object::LocalPosition, &Object::SetLocalPosition>(target, std::move(points), duration);
}

Tween Shake(Object& target, float duration, ShakeStyle style)
{
    const auto prepare = [duration, style](Object& object) {
        return [rest = object.LocalPosition(), swings = Swings(duration, style), style](Object& shaken, float t) {
            const float place = Clamp01(t) * float(swings.size() - 1);
            // Held one short of the last entry so that `index + 1` exists. With 6 swings, `t` = 1
            // gives place 5, index 4 and a blend of 1, which is the final zero offset.
            const std::size_t index = std::min(std::size_t(place), swings.size() - 2);
            const Vec3 offset = Lerp(swings[index], swings[index + 1], place - float(index));
            // Rounds the offset and not the sum, so a rest position between whole units is kept.
            shaken.SetLocalPosition(rest + (style.snap ? glm::round(offset) : offset));
        };
    };
    // Spreads the swings evenly over the duration in place of the default easing.
    return Play(target, duration, prepare).Eased(Ease::Linear);
}

Tween Fade(Graphic& target, float alpha, float duration)
{
    return Field(target, target.color.a, alpha, duration);
}

Tween Fade(CanvasGroup& target, float alpha, float duration)
{
    return Field(target, target.alpha, alpha, duration);
}

Tween Tint(Graphic& target, Color color, float duration)
{
    return Field(target, target.color, color, duration);
}

Tween Fill(Image& target, float amount, float duration)
{
    return Field(target, target.fillAmount, amount, duration);
}

Tween Value(Entity& target, float from, float to, float duration, std::function<void(float)> set)
{
    return Play(target, duration, [from, to, set = std::move(set)](Entity&) {
        // `set` may be held by reference because the outer closure that owns it is stored in the
        // same tween as this one.
        return [from, to, &set](Entity&, float progress) { set(Blend(from, to, progress)); };
    });
}

Tween Call(Entity& target, float delay, Action action)
{
    // The wait is the tween's duration, not its delay, and nothing is shown meanwhile. The action
    // sits in `onComplete`, so setting another on the returned handle replaces it.
    return Play(target, delay, [](Entity&) { return [](Entity&, float) {}; }).OnComplete(std::move(action));
}

// Its length is zero until steps are added, so left empty it would complete the first time it is
// advanced.
Tween Sequence(Entity& target)
{
    return TweenState::Play(std::make_unique<SequenceState>(target));
}

} // namespace engine::tween
