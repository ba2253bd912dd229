/*
 * Each tap raises the fill, turns the needle and restarts the one drain routine, which lowers the
 * fill in small timed steps. Every step posts the speed value and moves the needle back, until the
 * fill is nearly gone and `canFill` ends the loop.
 */
#include "game/battle/display/RoundFight.h"

#include "engine/world/ParticleSystem.h"
#include "game/framework/events/EventDispatcher.h"

namespace liftora {
namespace {

constexpr float NeedleLimit = 90;

// Seconds of real time.
constexpr float DrainInterval = 0.02f;
constexpr float HoldWhenFull = 0.5f;

// Doubles on purpose: a fill of 0.8999998 is not yet high.
constexpr double HighFill = 0.9;
constexpr double LowFill = 0.2;
constexpr double StoppingFill = 0.1;

} // namespace

void RoundFight::OnEnable()
{
    SetNeedle(NeedleLimit);
    imgFill->fillAmount = 0;
    Listen(this, EventID::OnFightButtonClick, &RoundFight::OnTap);
}

void RoundFight::OnTap()
{
    canFill = true;
    // A needle at -90 may be read back as 270. That is above `minRotate`, so 360 is taken off
    // before the turn is worked out.
    float angle = tfArrow->LocalEuler().z;
    if (angle > minRotate)
        angle -= maxRotate;
    // With the default values a tap turns the needle by 230 * 0.1 = 23 degrees, from 90 to 67.
    SetNeedle(std::clamp(angle - minRotate * rageFill, -NeedleLimit, NeedleLimit));
    AddFill(rageFill);
    // Without this, each tap would add another routine and the gauge would drain faster and
    // faster.
    drain.Stop();
    drain = StartRoutine(Drain());
}

Routine RoundFight::Drain()
{
    while (canFill) {
        // Holds once for each time the gauge fills up, as the step that follows takes it below 1.
        if (imgFill->fillAmount >= 1)
            co_await RealSeconds(HoldWhenFull);
        co_await RealSeconds(DrainInterval);
        DrainStep();
    }
}

void RoundFight::DrainStep()
{
    AddFill(-rageFillBack);
    const float fill = imgFill->fillAmount;
    const bool isHigh = fill >= HighFill;
    if (maxFight && !isHigh)
        maxFight->Stop();
    else if (maxFight && !maxFight->IsPlaying())
        maxFight->Play();

    // A fill of 0.95 posts 1, 0.5 posts 0.5 and 0.15 posts 0.
    const float progressValue = isHigh ? 1 : fill <= LowFill ? 0 : fill;
    PostEvent(EventID::OnUpdateRoundSpeed, progressValue);

    // The rest of the fill stays. One tap on an empty gauge gives 0.1, and the first step takes it
    // to 0.096 and stops.
    if (fill <= StoppingFill)
        canFill = false;
    else
        SetNeedle(tfArrow->LocalEuler().z + minRotate * rageFillBack);
}

void RoundFight::AddFill(float amount)
{
    imgFill->fillAmount = Clamp01(imgFill->fillAmount + amount);
}

void RoundFight::SetNeedle(float degrees)
{
    tfArrow->SetLocalEuler({0, 0, degrees});
}

} // namespace liftora
