/*
 * Flattens the object tree into a list of placed rectangles, back to front, and searches it from
 * the front for what a touch hits. `Place` walks the tree, handing transform, clip, alpha and
 * touch state down to the children, and files each object under its nearest canvas. `Collect`
 * sorts those sheets and joins them. Drawing order and hit order come from this one list, which
 * `HitTest` builds anew when it is given only pixels.
 */
#include "engine/ui/Interface.h"

#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"

#include <algorithm>
#include <deque>

namespace engine {

namespace {

/// What one canvas draws.
struct Sheet {
    std::pair<SortingLayer, int> order;
    std::vector<PlacedObject> objects;
};

/// Exact types only, which is much quicker than `Object::Get` and enough for these final classes.
template <class T>
const T* Running(const Object& object)
{
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        if (&typeid(candidate) == &typeid(T) && candidate.IsRunning())
            return static_cast<const T*>(&candidate);
    }
    return nullptr;
}

/// A display that takes no touch of its own, such as a bar, is left as it is.
bool HasLiveControl(const Object& object)
{
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* control = dynamic_cast<const Control*>(component.get());
        return control && control->interactable && control->IsRunning();
    });
}

/// `isInHeldGroup`: inside a group that keeps its controls from taking touches.
void Place(Object& object, const PlacedObject& parent, bool isInHeldGroup, Sheet* sheet, std::deque<Sheet>& sheets)
{
    // A nested canvas starts a sheet of its own for everything below it. Callers further up still
    // hold pointers to their sheets, which a deque's `emplace_back` leaves valid; a vector's could
    // not.
    if (const auto* canvas = Running<Canvas>(object))
        sheet = &sheets.emplace_back(Sheet{{canvas->sortingLayer, canvas->sortingOrder}, {}});

    PlacedObject placed = parent;
    // Outside any canvas an object is not listed, and its children receive the parent's placement
    // unchanged.
    if (sheet) {
        const RectTransform* rect = object.FindRect();
        placed.object = &object;
        placed.toScreen = parent.toScreen * object.LocalMatrix();
        placed.bounds = rect ? rect->BoundsIn(parent.bounds) : Box{};
        if (const auto* group = Running<CanvasGroup>(object)) {
            placed.alpha *= group->alpha;
            // Once a group lets touches through, no group below can turn them on again; the same
            // goes for `interactable`.
            placed.takesTouches = placed.takesTouches && group->blocksTouches;
            isInHeldGroup = isInHeldGroup || !group->interactable;
        }
        // Passed on to children, so that a held button's picture and label turn grey with it.
        placed.isHeld = placed.isHeld || (isInHeldGroup && HasLiveControl(object));
        sheet->objects.push_back(placed);
        // Applied after the object was stored, so a mask clips its descendants but not itself.
        if (Running<Mask>(object))
            placed.clip = placed.clip.Intersection(placed.ScreenBox());
    }
    for (Object* child : object.Children()) {
        if (child->IsActive())
            Place(*child, placed, isInHeldGroup, sheet, sheets);
    }
}

bool Covers(const PlacedObject& placed, Vec2 pixels)
{
    const Vec2 x = placed.toScreen[0], y = placed.toScreen[1];
    // Brings the pixel into the object's space by inverting the two axes. With axes (2, 0) and (0,
    // 2) and an offset of (10, 6), the determinant is 4 and the point (5, 3). A determinant of
    // zero means an object flattened to a line or a point, which nothing can hit.
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0 || !placed.clip.Contains(pixels))
        return false;
    const Vec2 offset = pixels - Vec2(placed.toScreen[3]);
    return placed.bounds.Contains(Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / determinant);
}

bool StopsTouches(const Object& object)
{
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return component->IsRunning()
            && ((graphic && graphic->blocksTouches) || dynamic_cast<const PointerHandler*>(component.get()));
    });
}

} // namespace

Box PlacedObject::ScreenBox() const
{
    const Vec2 center = toScreen * Vec4(bounds.Center(), 0, 1);
    // The upright box about a rectangle that may be turned: 100 by 50, turned a quarter, gives 50
    // by 100.
    const Vec2 size = glm::abs(Vec2(toScreen[0]) * bounds.size.x) + glm::abs(Vec2(toScreen[1]) * bounds.size.y);
    return {center - size / 2.0f, size};
}

std::vector<PlacedObject> Interface::Collect()
{
    const Vec2 screen = ThisDevice().screenSize;
    // Scales by height alone and puts the origin at the middle of the screen.
    Mat4 toScreen(screen.y / Canvas::Reference.y);
    toScreen[3] = Vec4(screen / 2.0f, 0, 1);

    std::deque<Sheet> sheets;
    Place(Scenes::World(), {nullptr, toScreen, {}, {{0, 0}, screen}, 1, true, false}, false, nullptr, sheets);
    // Stable, so canvases with equal layer and order keep their order in the tree, the later one
    // in front.
    std::ranges::stable_sort(sheets, {}, &Sheet::order);

    std::vector<PlacedObject> placed;
    for (const Sheet& sheet : sheets)
        placed.insert(placed.end(), sheet.objects.begin(), sheet.objects.end());
    return placed;
}

Object* Interface::HitTest(Vec2 pixels)
{
    return HitTest(Collect(), pixels);
}

Object* Interface::HitTest(const std::vector<PlacedObject>& placed, Vec2 pixels)
{
    for (auto item = placed.rbegin(); item != placed.rend(); ++item) {
        if (item->takesTouches && Covers(*item, pixels) && StopsTouches(*item->object))
            return item->object;
    }
    return nullptr;
}

} // namespace engine
