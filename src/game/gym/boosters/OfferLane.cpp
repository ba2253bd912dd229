#include "game/gym/boosters/OfferLane.h"

#include "engine/device/Device.h"
#include "engine/world/Camera.h"
#include "game/framework/events/EventDispatcher.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

namespace liftora {
namespace {

/// Longer than one round of any exercise, so that the pair of windows always holds a whole round. A new exercise
/// begins a window of its own, so that the latest window alone always shows what the trainee does now.
constexpr float Window = 3; ///< Seconds of real time.
constexpr float Clearance = 2; ///< Canvas units between an offer and what it keeps off.
constexpr float ControlSquare = 8; ///< Canvas units.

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
    // The same edge twice, as a control's in both windows, would only try the same rectangles again.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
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
    isReachNew = true;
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
    const Mat4 hereToWorld = Owner().WorldMatrix();
    if (!camera || glm::determinant(hereToWorld) == 0)
        return;
    windowLeft -= Time::RealDelta();
    if (windowLeft <= 0)
        BeginWindow();
    // Once a frame, for the many points that come into this object's space.
    const Mat4 toHere = glm::inverse(hereToWorld);
    const Device& device = ThisDevice();
    const Vec2 screen(device.screenSize);
    const Mat4 toClip = camera->Projection(device.Aspect()) * camera->View();
    const auto here = [&toHere](Vec3 world) { return Vec2(toHere * Vec4(world, 1)); };
    reach[0].resize(parts.size() + keepOff.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Part& part = parts[index];
        if (!part.bone)
            continue;
        // Once for the eight corners: the bone lies deep in the figure.
        const Mat4 boneToClip = toClip * part.bone->WorldMatrix();
        Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vec4 clip = boneToClip * Vec4(part.center + side * part.radii, 1);
            const Vec3 pixels = Camera::ClipToScreen(clip, screen);
            const Vec2 point = here(Canvas::ScreenToWorld(Vec2(pixels), screen));
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
        Widen(reach[0][index], {least, most - least});
    }
    for (std::size_t index = 0; index < keepOff.size(); ++index) {
        Object& control = *keepOff[index];
        if (!control.IsActive())
            continue;
        const Box bounds = control.Rect().Bounds();
        const Mat4 toWorld = control.WorldMatrix();
        const Vec2 a = here(Vec3(toWorld * Vec4(bounds.min, 0, 1)));
        const Vec2 b = here(Vec3(toWorld * Vec4(bounds.Max(), 0, 1)));
        // Out to whole squares, and all that a control that pulses or bobs has covered, so that it moves the lane only
        // now and then.
        const Vec2 least = glm::floor(glm::min(a, b) / ControlSquare) * ControlSquare;
        const Vec2 most = glm::ceil(glm::max(a, b) / ControlSquare) * ControlSquare;
        Widen(reach[0][parts.size() + index], {least, most - least});
    }
}

void OfferLane::Widen(Box& reached, const Box& seen)
{
    const Box widened = Union(reached, seen);
    isReachNew = isReachNew || widened != reached;
    reached = widened;
}

std::vector<Box> OfferLane::Obstacles(std::size_t windows)
{
    std::vector<Box> obstacles;
    for (std::size_t window = 0; window < windows; ++window) {
        for (const Box& box : reach.at(window)) {
            if (!box.IsEmpty())
                obstacles.push_back({box.min - Clearance, box.size + 2 * Clearance});
        }
    }
    return obstacles;
}

std::optional<Box> OfferLane::FreestPlace(const std::vector<Box>& obstacles) const
{
    // The free rectangles worth trying are bounded by the room's sides and the obstacles'. Of those that the offer
    // fits, the one that leaves it the longest way to go, and of equals the first in the order of their edges.
    const Box room = Owner().Rect().Bounds();
    const std::vector<float> xs = Edges(room, obstacles, 0), ys = Edges(room, obstacles, 1);
    std::optional<Box> best;
    float bestSlack = -1;
    std::vector<Box> across; // The obstacles that stand across the strip between two upright edges.
    for (std::size_t left = 0; left < xs.size(); ++left) {
        for (std::size_t right = left + 1; right < xs.size(); ++right) {
            const float width = xs[right] - xs[left];
            if (width < offerSize.x)
                continue;
            const Box strip{{xs[left], room.min.y}, {width, 0}};
            across.clear();
            std::ranges::copy_if(obstacles, std::back_inserter(across), [&strip](const Box& box) {
                return std::min(strip.Max().x, box.Max().x) - std::max(strip.min.x, box.min.x) > 0;
            });
            for (std::size_t bottom = 0; bottom < ys.size(); ++bottom) {
                // A rectangle holds every lower one on the same base: the first that meets an obstacle ends the climb.
                std::optional<Box> highest;
                for (std::size_t top = bottom + 1; top < ys.size(); ++top) {
                    const Box free{{xs[left], ys[bottom]}, {width, ys[top] - ys[bottom]}};
                    if (std::ranges::any_of(across, [&free](const Box& box) { return Overlaps(box, free); }))
                        break;
                    highest = free;
                }
                if (!highest)
                    continue;
                const Vec2 slack = highest->size - offerSize;
                if (slack.y >= 0 && slack.x + slack.y > bestSlack) {
                    best = highest;
                    bestSlack = slack.x + slack.y;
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
    // Most frames the trainee reaches nowhere new and the controls keep to their squares: the lane stays where it is.
    if (!std::exchange(isReachNew, false) && room == laidIn)
        return;
    const std::vector<Box> now = Obstacles(1);
    const std::vector<Box> lately = Obstacles(reach.size());
    std::optional<Box> free = FreestPlace(lately);
    if (!free)
        free = FreestPlace(now);
    const Box chosen = free.value_or(room);
    isMoveToTell = chosen != laid && std::ranges::any_of(now, [this](const Box& box) { return Overlaps(box, laid); });
    laid = chosen;
    laidIn = room;
    const Vec2 span = glm::max(chosen.size - offerSize, Vec2(0));
    lane->Rect().Place(anchor::BottomLeft, chosen.min + (chosen.size - span) / 2.0f - room.min, span);
}

} // namespace liftora
