#include "game/gym/boosters/OfferLane.h"

#include "engine/device/Device.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "game/data/assets/ExerciseData.h"
#include "game/data/save/DataManager.h"
#include "game/framework/events/EventDispatcher.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <queue>

namespace liftora {
namespace {

/// Longer than a control takes to pulse or bob, so that the pair of windows holds all that it covers.
constexpr float Window = 3; ///< Seconds of real time.
constexpr float Clearance = 2; ///< Canvas units between an offer and what it keeps off.
constexpr float ControlSquare = 8; ///< Canvas units.
/// Canvas units between the places that the offer's centre may take, and between the points of its path; the curve
/// through the points strays from the path between them by less than `Bend`.
constexpr float Cell = 8;
constexpr float PointSpacing = 16;
constexpr float Bend = 3;
/// How much a path gives up of its length to keep its distance: it runs along the middle of the room it has.
constexpr float Crowding = 6;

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

/// The places that the offer's centre may take within the room, each with whether the offer is clear there.
class Grid {
public:
    Grid(const Box& room, Vec2 offer, const std::vector<Box>& obstacles)
    {
        const Vec2 span = room.size - offer;
        columns = std::max(1, int(span.x / Cell) + 1);
        rows = std::max(1, int(span.y / Cell) + 1);
        origin = room.Center() - Vec2(columns - 1, rows - 1) * Cell / 2.0f;
        free.resize(std::size_t(columns * rows));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Box covered{At(column, row) - offer / 2.0f - Bend, offer + 2 * Bend};
                free[Index(column, row)] = std::ranges::none_of(
                    obstacles, [&covered](const Box& obstacle) { return Overlaps(obstacle, covered); });
            }
        }
    }

    /// The path from side to side of the widest room that the offer has, along its middle; none if it fits nowhere.
    std::vector<Vec2> Crossing() const
    {
        const std::vector<int> component = Components();
        // The widest, and of equals the first.
        std::vector<int> least(std::size_t(columns * rows), columns), most(least.size(), -1);
        for (std::size_t cell = 0; cell < component.size(); ++cell) {
            if (component[cell] < 0)
                continue;
            const int column = int(cell) % columns;
            least[component[cell]] = std::min(least[component[cell]], column);
            most[component[cell]] = std::max(most[component[cell]], column);
        }
        int widest = -1;
        for (std::size_t each = 0; each < least.size(); ++each) {
            if (most[each] >= 0 && (widest < 0 || most[each] - least[each] > most[widest] - least[widest]))
                widest = int(each);
        }
        if (widest < 0)
            return {};
        return Between(component, widest, least[widest], most[widest]);
    }

    /// The way from `from` to the nearest of `points` through the free places, in steps between neighbouring places;
    /// through the others too where it must, as out of a place where the offer does not fit, but by as few of them as
    /// it can. Gives the way and which of the points it ends at.
    std::pair<std::vector<Vec2>, std::size_t> Towards(Vec2 from, const std::vector<Vec2>& points) const
    {
        constexpr float Blocked = 1000; // What a step into a place where the offer does not fit costs.
        std::vector<std::size_t> reached(free.size(), points.size());
        for (std::size_t point = points.size(); point-- > 0;)
            reached[Nearest(points[point])] = point;
        const auto [way, end] = Search(
            {Nearest(from)}, [&](std::size_t cell) { return reached[cell] < points.size(); },
            [&](int column, int row, int dx, int dy) -> std::optional<float> {
                if (!IsIn(column + dx, row + dy))
                    return std::nullopt;
                return free[Index(column + dx, row + dy)] ? 1.0f : Blocked;
            });
        return {way, std::min(reached[end], points.size() - 1)};
    }

    /// The way on from `from` to the far right of the free room that it is in, if it is in one that reaches further
    /// right; none otherwise.
    std::vector<Vec2> Onwards(Vec2 from) const
    {
        const std::size_t start = Nearest(from);
        if (!free[start])
            return {};
        const std::vector<int> component = Components();
        int last = int(start) % columns;
        for (std::size_t cell = 0; cell < component.size(); ++cell) {
            if (component[cell] == component[start])
                last = std::max(last, int(cell) % columns);
        }
        return last > int(start) % columns ? Cheapest({start}, last) : std::vector<Vec2>{};
    }

private:
    std::size_t Index(int column, int row) const { return std::size_t(row * columns + column); }
    bool IsIn(int column, int row) const { return column >= 0 && row >= 0 && column < columns && row < rows; }
    std::size_t Nearest(Vec2 point) const
    {
        const Vec2 place = glm::round((point - origin) / Cell);
        return Index(std::clamp(int(place.x), 0, columns - 1), std::clamp(int(place.y), 0, rows - 1));
    }
    Vec2 At(int column, int row) const { return origin + Vec2(column, row) * Cell; }
    bool IsFree(int column, int row) const { return IsIn(column, row) && free[Index(column, row)]; }

    /// Each free place's room, numbered in the order of their first places; -1 for the others.
    std::vector<int> Components() const
    {
        std::vector<int> component(free.size(), -1);
        int count = 0;
        std::vector<std::size_t> reached;
        for (std::size_t start = 0; start < free.size(); ++start) {
            if (!free[start] || component[start] >= 0)
                continue;
            component[start] = count;
            reached = {start};
            while (!reached.empty()) {
                const std::size_t cell = reached.back();
                reached.pop_back();
                const int column = int(cell) % columns, row = int(cell) / columns;
                for (const glm::ivec2 step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    if (IsFree(column + step.x, row + step.y) && component[Index(column + step.x, row + step.y)] < 0) {
                        component[Index(column + step.x, row + step.y)] = count;
                        reached.push_back(Index(column + step.x, row + step.y));
                    }
                }
            }
            ++count;
        }
        return component;
    }

    /// How many places each free place is from the nearest place where the offer does not fit.
    std::vector<int> Distances() const
    {
        std::vector<int> distance(free.size(), std::numeric_limits<int>::max());
        std::queue<std::size_t> next;
        for (std::size_t cell = 0; cell < free.size(); ++cell) {
            if (!free[cell]) {
                distance[cell] = 0;
                next.push(cell);
            }
        }
        while (!next.empty()) {
            const std::size_t cell = next.front();
            next.pop();
            const int column = int(cell) % columns, row = int(cell) / columns;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!IsFree(column + dx, row + dy) || distance[Index(column + dx, row + dy)] <= distance[cell] + 1)
                        continue;
                    distance[Index(column + dx, row + dy)] = distance[cell] + 1;
                    next.push(Index(column + dx, row + dy));
                }
            }
        }
        return distance;
    }

    /// The cheapest way from the component's leftmost column to its rightmost, a step longer where it is narrow.
    std::vector<Vec2> Between(const std::vector<int>& component, int which, int first, int last) const
    {
        std::vector<std::size_t> starts;
        for (int row = 0; row < rows; ++row) {
            if (component[Index(first, row)] == which)
                starts.push_back(Index(first, row));
        }
        return Cheapest(starts, last);
    }

    /// The cheapest way from any of `starts` to the `last` column through free places, a step longer where it is
    /// narrow. A step across a corner is taken only between free sides, so that the offer keeps to the free room all
    /// the way.
    std::vector<Vec2> Cheapest(const std::vector<std::size_t>& starts, int last) const
    {
        const std::vector<int> distance = Distances();
        const auto isLast = [&](std::size_t cell) { return int(cell) % columns == last; };
        const auto [path, end]
            = Search(starts, isLast, [&](int column, int row, int dx, int dy) -> std::optional<float> {
                  if (!IsFree(column + dx, row + dy)
                      || (dx != 0 && dy != 0 && !(IsFree(column + dx, row) && IsFree(column, row + dy))))
                      return std::nullopt;
                  return 1 + Crowding / float(std::min(distance[Index(column + dx, row + dy)], columns + rows));
              });
        return isLast(end) ? path : std::vector<Vec2>{};
    }

    /// The cheapest way from any of `starts` to a place that `isEnd` takes, in steps between neighbouring places,
    /// and the place where it ends: the last one reached, where none is taken. `price(column, row, dx, dy)` gives
    /// what a step from a place to its neighbour costs, a step across a corner that and half as much again, or
    /// nothing where there is no step.
    template <class IsEnd, class Price>
    std::pair<std::vector<Vec2>, std::size_t> Search(
        const std::vector<std::size_t>& starts, const IsEnd& isEnd, const Price& price) const
    {
        std::vector<float> cost(free.size(), std::numeric_limits<float>::max());
        std::vector<std::size_t> before(free.size(), free.size());
        using Entry = std::pair<float, std::size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        for (const std::size_t start : starts) {
            cost[start] = 0;
            open.emplace(0, start);
        }
        std::size_t end = starts.empty() ? free.size() : starts.front();
        while (!open.empty()) {
            const auto [spent, cell] = open.top();
            open.pop();
            if (spent > cost[cell])
                continue;
            end = cell;
            if (isEnd(cell))
                break;
            const int column = int(cell) % columns, row = int(cell) / columns;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::optional<float> each = dx == 0 && dy == 0 ? std::nullopt : price(column, row, dx, dy);
                    if (!each)
                        continue;
                    const std::size_t next = Index(column + dx, row + dy);
                    const float step = (dx != 0 && dy != 0 ? 1.4142f : 1.0f) * *each;
                    if (spent + step < cost[next]) {
                        cost[next] = spent + step;
                        before[next] = cell;
                        open.emplace(cost[next], next);
                    }
                }
            }
        }
        std::vector<Vec2> way;
        for (std::size_t cell = end; cell < free.size(); cell = before[cell])
            way.push_back(At(int(cell) % columns, int(cell) / columns));
        std::ranges::reverse(way);
        return {way, end};
    }

    Vec2 origin{0};
    int columns = 1, rows = 1;
    std::vector<char> free;
};

/// Points along `path` at an even spacing, its ends included.
std::vector<Vec2> Resampled(const std::vector<Vec2>& path)
{
    std::vector<float> along{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        along.push_back(along.back() + glm::distance(path[i - 1], path[i]));
    const int count = std::max(2, int(std::ceil(along.back() / PointSpacing)) + 1);
    std::vector<Vec2> points;
    std::size_t piece = 1;
    for (int point = 0; point < count; ++point) {
        const float distance = along.back() * float(point) / float(count - 1);
        while (piece + 1 < path.size() && along[piece] < distance)
            ++piece;
        if (path.size() == 1) {
            points.push_back(path.front());
            continue;
        }
        const float length = along[piece] - along[piece - 1];
        const float share = length > 0 ? Clamp01((distance - along[piece - 1]) / length) : 0;
        points.push_back(Lerp(path[piece - 1], path[piece], share));
    }
    return points;
}

} // namespace

void OfferLane::OnEnable()
{
    Listen(this, EventID::OnChangeExercies, &OfferLane::Choose);
    if (const ExerciseData* exercise = DataManager::CurrentExercise())
        chosen = exercise->id;
}

void OfferLane::Choose(const ExerciseData& exercise)
{
    chosen = exercise.id;
    BeginWindow();
}

void OfferLane::BeginWindow()
{
    windowLeft = Window;
    reach[1] = std::exchange(reach[0], {});
    isReachNew = true;
}

void OfferLane::LateUpdate()
{
    // Until the screen has first been laid out, neither the trainee nor this rectangle is where it will be.
    if (!isPlaced)
        return;
    if (std::exchange(isMoveToTell, false))
        onMoved();
    const bool isSteady = !Foresee();
    Watch();
    Lay();
    // In the gym's first frames the camera and the trainee are still taking their places: an offer waits until the
    // lane is laid where they have come to rest.
    if (isSteady && !laid.empty() && !std::exchange(isSettled, true))
        isMoveToTell = true;
}

bool OfferLane::Foresee()
{
    const Camera* camera = Camera::Main();
    const Mat4 hereToWorld = Owner().WorldMatrix();
    if (!camera || !figure || !posesOf || glm::determinant(hereToWorld) == 0)
        return false;
    const Device& device = ThisDevice();
    const Vec2 screen(device.screenSize);
    const Mat4 toClip = camera->Projection(device.Aspect()) * camera->View() * figure->Owner().WorldMatrix();
    // He may still be at what he did, or at rest before his first exercise, for a frame or two after one is chosen.
    std::array<std::string_view, 2> states{figure->StateName(), chosen};
    const auto last = std::unique(states.begin(), std::remove(states.begin(), states.end(), std::string_view()));
    const bool isSame = std::ranges::equal(states.begin(), last, foreseenStates.begin(), foreseenStates.end());
    if (isSame && toClip == foreseenFrom && screen == foreseenScreen && laidIn == Owner().Rect().Bounds())
        return false;
    foreseenStates.assign(states.begin(), last);
    foreseenFrom = toClip;
    foreseenScreen = screen;
    foreseen.clear();
    isReachNew = true;

    const Mat4 toHere = glm::inverse(hereToWorld);
    for (const std::string& state : foreseenStates) {
        auto pose = known.find(state);
        if (pose == known.end())
            pose = known.emplace(state, posesOf(state)).first;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const Part& part = parts[index];
            Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
            for (const std::vector<Mat4>& places : pose->second) {
                const Mat4 boneToClip = toClip * places.at(index);
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                    const Vec3 pixels
                        = Camera::ClipToScreen(boneToClip * Vec4(part.center + side * part.radii, 1), screen);
                    const Vec2 point(toHere * Vec4(Canvas::ScreenToWorld(Vec2(pixels), screen), 1));
                    least = glm::min(least, point);
                    most = glm::max(most, point);
                }
            }
            if (least.x <= most.x)
                foreseen.push_back({least, most - least});
        }
    }
    return true;
}

void OfferLane::Watch()
{
    const Mat4 hereToWorld = Owner().WorldMatrix();
    if (glm::determinant(hereToWorld) == 0)
        return;
    windowLeft -= Time::RealDelta();
    if (windowLeft <= 0)
        BeginWindow();
    const Mat4 toHere = glm::inverse(hereToWorld);
    const auto here = [&toHere](Vec3 world) { return Vec2(toHere * Vec4(world, 1)); };
    reach[0].resize(keepOff.size());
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
        Widen(reach[0][index], {least, most - least});
    }
}

void OfferLane::Widen(Box& reached, const Box& seen)
{
    const Box widened = Union(reached, seen);
    isReachNew = isReachNew || widened != reached;
    reached = widened;
}

std::vector<Box> OfferLane::Obstacles(std::size_t windows) const
{
    std::vector<Box> obstacles;
    const auto add = [&obstacles](const Box& box) {
        if (!box.IsEmpty())
            obstacles.push_back({box.min - Clearance, box.size + 2 * Clearance});
    };
    std::ranges::for_each(foreseen, add);
    for (std::size_t window = 0; window < windows; ++window)
        std::ranges::for_each(reach.at(window), add);
    return obstacles;
}

float OfferLane::HalfScreen() const
{
    const Vec2 screen(ThisDevice().screenSize);
    const Mat4 toHere = glm::inverse(Owner().WorldMatrix());
    const auto here = [&](Vec2 pixels) { return Vec2(toHere * Vec4(Canvas::ScreenToWorld(pixels, screen), 1)); };
    return std::abs(here({screen.x, 0}).x - here({0, 0}).x) / 2;
}

bool OfferLane::Meets(const std::vector<Vec2>& path, const std::vector<Box>& obstacles) const
{
    constexpr float Step = 4; // Canvas units.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 from = path[i], to = path[std::min(i + 1, path.size() - 1)];
        const int steps = std::max(1, int(std::ceil(glm::distance(from, to) / Step)));
        for (int step = 0; step < steps; ++step) {
            const Box covered{
                Lerp(from, to, float(step) / float(steps)) - offerSize * offerScale / 2.0f, offerSize * offerScale};
            if (std::ranges::any_of(obstacles, [&covered](const Box& box) { return Overlaps(box, covered); }))
                return true;
        }
    }
    return false;
}

std::vector<Vec3> OfferLane::Path() const
{
    if (!isSettled)
        return {};
    const Mat4 hereToWorld = Owner().WorldMatrix();
    std::vector<Vec3> points;
    for (const Vec2 point : laid)
        points.emplace_back(hereToWorld * Vec4(point, 0, 1));
    return points;
}

std::vector<Vec3> OfferLane::WayFrom(Vec3 from) const
{
    if (laid.empty())
        return {};
    const Mat4 hereToWorld = Owner().WorldMatrix();
    const Vec2 start(glm::inverse(hereToWorld) * Vec4(from, 1));
    // Where the room that it is in reaches on, it flies on through that: the lane may lie on his other side.
    const Grid grid(Owner().Rect().Bounds(), offerSize * offerScale, keptOff);
    std::vector<Vec2> way = grid.Onwards(start);
    if (way.empty()) {
        auto [towards, join] = grid.Towards(start, laid);
        way = std::move(towards);
        way.insert(way.end(), laid.begin() + std::ptrdiff_t(join), laid.end());
    }
    way.insert(way.begin(), start);
    std::vector<Vec3> points;
    for (const Vec2 point : Resampled(way))
        points.emplace_back(hereToWorld * Vec4(point, 0, 1));
    points.erase(points.begin());
    return points;
}

void OfferLane::Lay()
{
    const Box room = Owner().Rect().Bounds();
    // Most frames the trainee's reach and the controls' stay as they were: the lane stays where it is.
    if (!std::exchange(isReachNew, false) && room == laidIn)
        return;
    // Clear of the trainee and of where the controls have been over both windows; of where they are now if that
    // leaves no room; with no room even so, across the middle, as with nothing to avoid. Where the offer cannot cross
    // half the screen so, it flies a little smaller.
    const std::vector<Box> now = Obstacles(1), lately = Obstacles(reach.size());
    const float wanted = HalfScreen();
    std::vector<Vec2> path;
    float widest = -1;
    for (const float scale : {1.0f, 0.9f, 0.8f}) {
        const Vec2 size = offerSize * scale;
        std::vector<Vec2> crossing = Grid(room, size, lately).Crossing();
        if (crossing.empty())
            crossing = Grid(room, size, now).Crossing();
        if (crossing.empty())
            continue;
        const auto [left, right] = std::ranges::minmax(crossing, {}, [](Vec2 point) { return point.x; });
        const float width = right.x - left.x + size.x;
        if (width > widest) {
            path = std::move(crossing);
            widest = width;
            offerScale = scale;
        }
        if (width >= wanted)
            break;
    }
    if (path.empty()) {
        path = Grid(room, offerSize, {}).Crossing();
        offerScale = 1;
    }
    path = Resampled(path);
    isMoveToTell = path != laid && Meets(laid, now);
    laid = path;
    keptOff = Meets(path, lately) ? now : lately;
    laidIn = room;

    lane->Rect().Place(anchor::BottomLeft, Vec2(0), room.size);
    const std::vector<Object*> points = lane->Children();
    for (std::size_t index = 0; index < std::max(points.size(), path.size()); ++index) {
        Object& point = index < points.size() ? *points[index] : lane->AddChild("point");
        point.SetActive(index < path.size());
        if (index < path.size())
            point.Rect().Place(anchor::BottomLeft, path[index] - room.min, Vec2(0));
    }
}

} // namespace liftora
