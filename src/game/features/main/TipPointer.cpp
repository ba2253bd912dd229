#include "game/features/main/TipPointer.h"

#include "engine/ui/Interface.h"
#include "game/features/main/TutElement.h"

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
    }
    const bool isShown = showing.Get() == this && element->targetObject;
    look->SetActive(isShown);
    if (isShown)
        Arrange(*element->targetObject);
}

void TipPointer::TakeTurn(bool wantsToShow)
{
    if (wantsToShow && (!showing || showing->enabledAt < enabledAt))
        showing = this;
    else if (!wantsToShow && showing.Get() == this)
        showing = nullptr;
}

void TipPointer::Arrange(Object& target)
{
    const Box room = look->Rect().Bounds();
    const Vec2 center = look->ToLocal(target.Rect().WorldCenter());
    const Vec2 size = target.Rect().Size() + 2 * FrameMargin;
    frame->Rect().SetSizeDelta(size);

    // The hand comes from below and from the right, unless an edge of the screen is in the way.
    const Vec2 side{center.x + HandRoom > room.Max().x ? -1 : 1, center.y - HandRoom < room.min.y ? -1 : 1};
    hand->SetLocalScale({side, 1});
    hand->SetLocalPosition({center + Vec2(0.2f, -0.2f) * side * size.y, 0});

    if (!bubble)
        return;
    const Vec2 half = bubble->Rect().Size() / 2.0f;
    const bool isAbove = center.y < room.Center().y;
    const bool handIsBetween = isAbove == (side.y < 0);
    const float distance = size.y / 2 + half.y + BubbleGap + (handIsBetween ? HandRoom * 0.8f : 0);
    const float reach = std::max(room.size.x / 2 - half.x - SideButtonsWidth, 0.0f);
    const float x = std::clamp(center.x, room.Center().x - reach, room.Center().x + reach);
    bubble->SetLocalPosition({x, center.y + (isAbove ? distance : -distance), 0});
}

} // namespace liftora
