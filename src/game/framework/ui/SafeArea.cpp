/*
 * Turns the device's or a simulated safe area into anchors for the panel and moves the lower
 * anchor up for the banner. LateUpdate compares the screen with the values last applied and does
 * the work only on a difference. Applying an area overwrites the lower anchor, so the banner's
 * room has to be restored after each Refresh. The end of the remote config fetch starts the slide,
 * and the banner is asked for only when that slide is over.
 */
#include "game/framework/ui/SafeArea.h"

#include "game/data/save/PlayerPrefSave.h"
#include "game/features/daily/DailyLoginManager.h"
#include "game/features/offers/VipState.h"
#include "game/services/ads/MaxManager.h"
#include "game/services/remoteconfig/FirebaseManager.h"

namespace liftora {
namespace {

constexpr float TabletAspect = 0.65f;
constexpr float TallPhoneAspect = 0.5f;

/// As fractions of the screen.
struct SimulatedArea {
    Box portrait;
    Box landscape;
};

/// By `SimDevice`, after `None`.
const std::array<SimulatedArea, 4> SimulatedAreas{{
    {{{0, 0.04187192f}, {1, 0.9039409f}}, {{0.054187194f, 0.056f}, {0.89162564f, 0.944f}}},
    {{{0, 0.03794643f}, {1, 0.9129464f}}, {{0.04910714f, 0.050724637f}, {0.90178573f, 0.9492754f}}},
    {{{0, 0}, {1, 0.94222975f}}, {{0, 0}, {0.94222975f, 1}}},
    {{{0, 0}, {1, 0.94222975f}}, {{0.05777027f, 0}, {0.94222975f, 1}}},
}};

bool IsFreeOfAds()
{
    return PlayerPrefSave::IsGoldMembership() || VipState::IsAnyVipHeld();
}

/// The player may have become free of ads while the room for the banner was being made.
void ShowBannerUnlessFreed()
{
    if (!IsFreeOfAds())
        MaxManager::instance->ShowBanner();
}

} // namespace

float SafeArea::BannerSpace()
{
    return ThisDevice().Aspect() < TabletAspect ? 0.118f : 0.093f;
}

void SafeArea::Awake()
{
    if (!Owner().FindRect()) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", Owner().Name());
        Owner().Destroy();
        return;
    }
    // An area that is being destroyed gives way to the new one; otherwise the first to wake keeps
    // the place.
    if (!Current || Current->Owner().IsDestroying())
        Current = this;
    FirebaseManager::fetchDataComplete->Add(this, &SafeArea::ShowBannerView);
    Refresh();
}

void SafeArea::LateUpdate()
{
    if (!HasScreenChanged())
        return;
    Refresh();
    // Or a resized window would leave the banner over the controls.
    CheckBannerAdsConer();
}

void SafeArea::OnPause(bool paused)
{
    if (!paused)
        CheckBannerAdsConer();
}

bool SafeArea::HasScreenChanged() const
{
    const Device& device = ThisDevice();
    return GetSafeArea() != LastSafeArea || device.screenSize != LastScreenSize
        || device.Orientation() != LastOrientation;
}

void SafeArea::Refresh()
{
    if (!HasScreenChanged())
        return;
    LastScreenSize = ThisDevice().screenSize;
    LastOrientation = ThisDevice().Orientation();
    ApplySafeArea(GetSafeArea());
}

Box SafeArea::GetSafeArea() const
{
    if (*Sim == SimDevice::None)
        return ThisDevice().SafeArea();
    const Vec2 screen = ThisDevice().screenSize;
    // None has returned above, so the index starts at 0: iPhoneX is 1 in the enum and takes entry
    // 0.
    const SimulatedArea& areas = SimulatedAreas.at(std::size_t(*Sim) - 1);
    const Box& area = screen.x < screen.y ? areas.portrait : areas.landscape;
    return {area.min * screen, area.size * screen};
}

void SafeArea::ApplySafeArea(Box area)
{
    // Kept before the conform flags alter the area, because HasScreenChanged compares it with the
    // unaltered one. Storing the widened area would make an inset screen look changed in every
    // frame.
    LastSafeArea = area;
    const Vec2 screen = ThisDevice().screenSize;
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? ConformX : ConformY)) {
            area.min[axis] = 0;
            area.size[axis] = screen[axis];
        }
    }
    if (screen.x > 0 && screen.y > 0) {
        const Vec2 lower = area.min / screen;
        const Vec2 upper = area.Max() / screen;
        // A negative anchor leaves the panel as it was.
        if (lower.x >= 0 && lower.y >= 0 && upper.x >= 0 && upper.y >= 0)
            Owner().Rect().SetAnchorMin(lower).SetAnchorMax(upper);
    }
    if (Logging) {
        Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Owner().Name(),
            area.min.x, area.min.y, area.size.x, area.size.y, screen.x, screen.y);
    }
}

void SafeArea::ShowBannerView()
{
    if (IsFreeOfAds() || DailyLoginManager::IsTrialVipBenefit() || !ThisDevice().isOnline)
        return;
    Log::Info("chang safe zone1");
    StartRoutine(ChangeSafeArea(true, Bind(ShowBannerUnlessFreed)));
}

Routine SafeArea::ChangeSafeArea(bool isBannerAdsShow, Action FinishChangeView)
{
    constexpr float SlideTime = 0.5f;
    // Built on _anchorMin and not on the anchor in use: with _anchorMin at (0, 0) and an aspect of
    // 0.46 the target is (0, 0.118).
    const Vec2 target = LowerAnchor(isBannerAdsShow);
    co_await EndOfFrame();
    const Vec2 start = Owner().Rect().AnchorMin();
    // The distance is squared, so this means closer than 0.00001. A panel that is already raised
    // ends here, and ShowBannerView then asks for no banner.
    if (glm::dot(target - start, target - start) < 1e-10f)
        co_return;
    for (float progress = 0; progress < 1;) {
        // The cap makes the last step land exactly on the target, however long the frame was.
        progress = std::min(progress + Time::Delta() / SlideTime, 1.0f);
        Owner().Rect().SetAnchorMin(Lerp(start, target, progress));
        co_await EndOfFrame();
    }
    FinishChangeView();
}

void SafeArea::CheckBannerAdsConer()
{
    if (*MaxManager::isCallShowBanner && !IsFreeOfAds())
        Owner().Rect().SetAnchorMin(LowerAnchor(true));
}

void CanvasScalerMatch::OnEnable()
{
    const float aspect = ThisDevice().Aspect();
    // With the default fields, an aspect of 0.75 gives 0.7, 0.5625 gives 0.65 and 0.46 gives 0.5.
    // Exactly 0.5 still counts as a normal phone.
    const float match = aspect >= TabletAspect ? ipad : (aspect < TallPhoneAspect ? phoneHight : phoneNomal);
    for (const Ref<Canvas>& canvas : arAanvasScaler)
        canvas->SetMatch(match);
}

} // namespace liftora
