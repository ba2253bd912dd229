#include "game/features/main/TipPointer.h"

#include "engine/device/Device.h"
#include "engine/ui/Interface.h"
#include "game/features/main/TutElement.h"

#include <limits>

namespace liftora {
namespace {

constexpr float CheckInterval = 0.1f;
constexpr float FrameMargin = 9;
constexpr float HandRoom = 120;
constexpr float BubbleGap = 12;
constexpr float SideButtonsWidth = 100;

bool IsReachable(Object& control)
{
    const Object* hit
        = control.IsActive() ? Interface::HitTest(Canvas::WorldToScreen(control.Rect().WorldCenter())) : nullptr;
    return hit && hit->IsInside(control);
}

/// The pixels that the object's rectangle covers.
Box ScreenBoxOf(Object& object)
{
    const Box local = object.Rect().Bounds();
    const Vec2 a = Canvas::WorldToScreen(object.ToWorld(Vec3(local.min, 0)));
    const Vec2 b = Canvas::WorldToScreen(object.ToWorld(Vec3(local.Max(), 0)));
    return {glm::min(a, b), glm::abs(b - a)};
}

/// How much of the texts and the controls in sight, other than those of `mine` and `target`, the box would hide.
float HiddenArea(const Box& box, const Object& mine, const Object& target)
{
    const std::vector<PlacedObject> screen = Interface::Collect();
    const Vec2 whole = ThisDevice().screenSize;
    float area = 0;
    for (const PlacedObject& placed : screen) {
        const Object& object = *placed.object;
        const auto* label = object.Get<Label>();
        const auto* control = object.Get<Control>();
        const bool counts
            = (label && label->IsRunning() && !label->Text().empty()) || (control && control->CanInteract());
        if (!counts || placed.alpha <= 0 || object.IsInside(mine) || object.IsInside(target))
            continue;
        const Box seen = placed.ScreenBox().Intersection(placed.clip);
        if (seen.IsEmpty() || seen.size.x * seen.size.y > whole.x * whole.y / 2)
            continue;
        // Not behind a popup.
        const Object* hit = Interface::HitTest(screen, seen.Center());
        const auto* owner = object.FindInParents<Control>();
        if (hit && !hit->IsInside(owner ? owner->Owner() : object) && !object.IsInside(*hit))
            continue;
        const Box shared = box.Intersection(seen);
        area += shared.IsEmpty() ? 0 : shared.size.x * shared.size.y;
    }
    return area;
}

} // namespace

void TipPointer::OnEnable()
{
    enabledAt = Time::Elapsed(TimeBase::Real);
    nextCheck = 0;
    look->SetActive(false);
}

void TipPointer::OnDisable()
{
    if (showing.Get() == this)
        showing = nullptr;
    if (tipButton)
        tipButton->SetActive(false);
}

void TipPointer::Update()
{
    nextCheck -= Time::RealDelta();
    if (nextCheck <= 0) {
        nextCheck = CheckInterval;
        Object* target = findTarget();
        if (target && target != element->targetObject.Get())
            onTarget(*target);
        element->SetTarget(target);
        if (tipButton)
            tipButton->SetActive(true);
        TakeTurn(target && IsReachable(*target));
        isSideDue = true;
    }
    look->SetActive(showing.Get() == this && element->targetObject);
}

void TipPointer::LateUpdate()
{
    // Once the control's own animations have moved it this frame.
    if (look->IsActive() && element->targetObject)
        Arrange(*element->targetObject);
}

void TipPointer::TakeTurn(bool wantsToShow)
{
    if (wantsToShow && (!showing || showing->enabledAt < enabledAt))
        showing = this;
    else if (!wantsToShow && showing.Get() == this)
        showing = nullptr;
}

Box TipPointer::DrawnExtent(Object& target) const
{
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const Graphic* graphic : target.AllInChildren<Graphic>()) {
        if (!graphic->IsRunning())
            continue;
        Object& part = graphic->Owner();
        const Box bounds = part.Rect().Bounds();
        for (const Vec2 corner :
            {bounds.min, bounds.Max(), {bounds.min.x, bounds.Max().y}, {bounds.Max().x, bounds.min.y}}) {
            const Vec2 point(look->ToLocal(part.ToWorld(Vec3(corner, 0))));
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
    }
    return least.x <= most.x ? Box{least, most - least} : Box{};
}

void TipPointer::Arrange(Object& target)
{
    const Box room = look->Rect().Bounds();
    // Around all that the control draws, such as an icon or a badge that stands out of it, not only its rectangle.
    const Box drawn = DrawnExtent(target);
    const Vec2 middle(look->ToLocal(target.Rect().WorldCenter()));
    const Vec2 center = drawn.IsEmpty() ? middle : drawn.Center();
    const Vec2 size = (drawn.IsEmpty() ? target.Rect().Size() : drawn.size) + 2 * FrameMargin;
    frame->Rect().SetSizeDelta(size);
    frame->Rect().SetAnchoredPosition(center - middle); // The element keeps the frame's holder on the middle.

    // The hand comes from below and from the right, unless an edge of the screen is in the way.
    const Vec2 side{center.x + HandRoom > room.Max().x ? -1 : 1, center.y - HandRoom < room.min.y ? -1 : 1};
    hand->SetLocalScale({side, 1});
    hand->SetLocalPosition({center + Vec2(0.2f, -0.2f) * side * size.y, 0});

    if (!bubble)
        return;
    const Vec2 half = bubble->Rect().Size() / 2.0f;
    const bool isAbove = center.y < room.Center().y;
    const auto placeFor = [&](bool above) {
        const bool handIsBetween = above == (side.y < 0);
        const float distance = size.y / 2 + half.y + BubbleGap + (handIsBetween ? HandRoom * 0.8f : 0);
        const float reach = std::max(room.size.x / 2 - half.x - SideButtonsWidth, 0.0f);
        const float x = std::clamp(center.x, room.Center().x - reach, room.Center().x + reach);
        return Vec3(x, center.y + (above ? distance : -distance), 0);
    };
    // On the side of the control away from the nearer edge, unless the other side hides less of what else is there.
    if (std::exchange(isSideDue, false)) {
        const auto hides = [&](bool above) {
            const Vec3 place = placeFor(above);
            if (place.y - half.y < room.min.y || place.y + half.y > room.Max().y)
                return std::numeric_limits<float>::infinity();
            bubble->SetLocalPosition(place);
            return HiddenArea(ScreenBoxOf(*bubble), Owner(), target);
        };
        const float usual = hides(isAbove);
        isFlipped = usual > 0 && hides(!isAbove) < usual;
    }
    bubble->SetLocalPosition(placeFor(isAbove != isFlipped));
}

} // namespace liftora
