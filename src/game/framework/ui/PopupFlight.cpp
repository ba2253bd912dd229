/*
 * Swaps the popup's content for an icon and drives that icon frame by frame in one routine, whose
 * task also tells whether a flight is running.
 */
#include "game/framework/ui/PopupFlight.h"

#include "game/framework/ui/BaseBox.h"

namespace liftora {

void PopupFlight::Fly(Object& fakeIcon, Object& target, Action onArrival)
{
    if (IsFlying())
        return;
    blackBg->color = colors::Black.WithAlpha(0);
    mainPopup->SetActive(false);
    fakeIcon.SetActive(true);
    flight = StartRoutine(Run(fakeIcon, target, std::move(onArrival)));
}

Routine PopupFlight::Run(Ref<Object> icon, Ref<Object> target, Action onArrival)
{
    constexpr float SwollenScale = 1.2f;
    constexpr float LandedScale = 0.5f;
    constexpr float FlightTime = 0.4f;

    const float firstScale = icon->LocalScale().x;
    for (float progress = 0; progress < 1;) {
        co_await EndOfFrame();
        progress += Time::RealDelta();
        // Quick lerps from the scale already reached, so its steps compound: from 1, a progress of
        // 0.25 and then 0.5 gives 1.05 and 1.125, where Even gives 1.05 and 1.1.
        icon->SetLocalScale(Lerp(swell == Swell::Even ? firstScale : icon->LocalScale().x, SwollenScale, progress));
    }

    const Vec3 start = icon->Position();
    for (float progress = 0; progress < 1;) {
        co_await EndOfFrame();
        progress += Time::RealDelta() / FlightTime;
        // The target is read anew each frame, so the icon still lands on a control that moves.
        icon->SetPosition(Lerp(start, target->Position(), progress));
        icon->SetLocalScale(Lerp(SwollenScale, LandedScale, progress));
    }
    onArrival();
    Owner().Require<BaseBox>().DestroyBox();
}

} // namespace liftora
