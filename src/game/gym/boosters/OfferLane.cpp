#include "game/gym/boosters/OfferLane.h"

#include "engine/world/Camera.h"
#include "game/framework/events/EventDispatcher.h"

#include <limits>
#include <optional>

namespace liftora {
namespace {

/// Longer than one round of any exercise, so that the pair of windows always holds a whole round. A new exercise
/// begins a window of its own, so that the latest window alone always shows what the trainee does now.
constexpr float Window = 3; ///< Seconds of real time.
constexpr float Clearance = 2; ///< Canvas units between an offer and what it keeps off.

Box Union(const Box& a, const Box& b)
{
    if (a.IsEmpty())
        return b;
    const Vec2 least = glm::min(a.min, b.min);
    return {least, glm::max(a.Max(), b.Max()) - least};
}

bool Overlaps(const Box& a, const Box& b)
{
    const Box shared = a.Intersection(b);
    return shared.size.x > 0 && shared.size.y > 0;
}

/// The sides of the room and of every obstacle within it, along one axis, in order.
std::vector<float> Edges(const Box& room, const std::vector<Box>& obstacles, int axis)
{
    std::vector<float> edges{room.min[axis], room.Max()[axis]};
    for (const Box& obstacle : obstacles) {
        for (const float edge : {obstacle.min[axis], obstacle.Max()[axis]}) {
            if (edge > room.min[axis] && edge < room.Max()[axis])
                edges.push_back(edge);
        }
    }
    std::ranges::sort(edges);
    return edges;
}

} // namespace

void OfferLane::OnEnable()
{
    Listen(this, EventID::OnChangeExercies, &OfferLane::BeginWindow);
}

void OfferLane::BeginWindow()
{
    windowLeft = Window;
    reach[1] = std::exchange(reach[0], {});
}

void OfferLane::LateUpdate()
{
    if (std::exchange(isMoveToTell, false))
        onMoved();
    Watch();
    Lay();
}

void OfferLane::Watch()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    windowLeft -= Time::RealDelta();
    if (windowLeft <= 0)
        BeginWindow();
    reach[0].resize(parts.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Part& part = parts[index];
        if (!part.bone)
            continue;
        Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec3 pixels = camera->WorldToScreen(part.bone->ToWorld(part.center + side * part.radii));
            const Vec2 point(Owner().ToLocal(Canvas::ScreenToWorld(Vec2(pixels))));
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
        reach[0][index] = Union(reach[0][index], {least, most - least});
    }
}

std::vector<Box> OfferLane::Obstacles(std::size_t windows)
{
    std::vector<Box> obstacles;
    const auto add = [&obstacles](const Box& box) {
        if (!box.IsEmpty())
            obstacles.push_back({box.min - Clearance, box.size + 2 * Clearance});
    };
    for (std::size_t window = 0; window < windows; ++window)
        std::ranges::for_each(reach.at(window), add);
    for (const Ref<Object>& control : keepOff) {
        const Box bounds = control->Rect().Bounds();
        const Vec2 a(Owner().ToLocal(control->ToWorld(Vec3(bounds.min, 0))));
        const Vec2 b(Owner().ToLocal(control->ToWorld(Vec3(bounds.Max(), 0))));
        add({glm::min(a, b), glm::abs(b - a)});
    }
    return obstacles;
}

std::optional<Box> OfferLane::FreestPlace(const std::vector<Box>& obstacles) const
{
    // The free rectangles worth trying are bounded by the room's sides and the obstacles'. Of those that the offer
    // fits, the one that leaves it the longest way to go.
    const Box room = Owner().Rect().Bounds();
    const std::vector<float> xs = Edges(room, obstacles, 0), ys = Edges(room, obstacles, 1);
    std::optional<Box> best;
    float bestSlack = -1;
    for (std::size_t left = 0; left < xs.size(); ++left) {
        for (std::size_t right = left + 1; right < xs.size(); ++right) {
            for (std::size_t bottom = 0; bottom < ys.size(); ++bottom) {
                for (std::size_t top = bottom + 1; top < ys.size(); ++top) {
                    const Box free{{xs[left], ys[bottom]}, {xs[right] - xs[left], ys[top] - ys[bottom]}};
                    const Vec2 slack = free.size - offerSize;
                    if (slack.x < 0 || slack.y < 0 || slack.x + slack.y <= bestSlack)
                        continue;
                    if (std::ranges::none_of(obstacles, [&free](const Box& box) { return Overlaps(box, free); })) {
                        best = free;
                        bestSlack = slack.x + slack.y;
                    }
                }
            }
        }
    }
    return best;
}

void OfferLane::Lay()
{
    const Box room = Owner().Rect().Bounds();
    // Clear of what the trainee has done over both windows; just after a change of exercise, of what he does now; with
    // nowhere clear, the room as a whole, as it would be with nothing to avoid.
    const std::vector<Box> now = Obstacles(1);
    const Box chosen = FreestPlace(Obstacles(reach.size())).value_or(FreestPlace(now).value_or(room));
    isMoveToTell = chosen != laid && std::ranges::any_of(now, [this](const Box& box) { return Overlaps(box, laid); });
    laid = chosen;
    const Vec2 span = glm::max(chosen.size - offerSize, Vec2(0));
    lane->Rect().Place(anchor::BottomLeft, chosen.min + (chosen.size - span) / 2.0f - room.min, span);
}

} // namespace liftora
