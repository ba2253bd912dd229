/*
 * Maps progress from 0 to 1 onto an eased curve. Most curves are written once, in their "in" form,
 * and Out and InOut derive the others by mirroring it.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine {

namespace {

float InSine(float t)
{
    return 1 - std::cos(t * Pi / 2);
}

float InQuad(float t)
{
    return t * t;
}

float InCubic(float t)
{
    return t * t * t;
}

float InQuart(float t)
{
    return t * InCubic(t);
}

float InExpo(float t)
{
    return std::exp2(10 * (t - 1));
}

float InBack(float t)
{
    constexpr float Overshoot = 1.70158f;
    // Negative until t reaches about 0.63, which is the pull backwards before the move.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(float (*in)(float), float t)
{
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t)
{
    // Each half runs the curve at double speed and half height: with InQuad, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float OutBounce(float t)
{
    const float x = t * 2.75f;
    const auto arc = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
    // Four parabolas that meet at height 1, where x is 1, 2 and 2.5; between those the value dips
    // to 0.75, 0.9375 and 0.984375.
    return x < 1 ? x * x : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

} // namespace

float Eased(Ease ease, float t)
{
    // The ends are settled here because some formulas miss them: InExpo at 0 would give 2^-10, not
    // 0.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    // clang-format off
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Out(InQuad, t);
    case Ease::InOutQuad: return InOut(InQuad, t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(InCubic, t);
    case Ease::InOutCubic: return InOut(InCubic, t);
    case Ease::InOutQuart: return InOut(InQuart, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(InExpo, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::InOutBack: return InOut(InBack, t);
    // The cosine swings once every 0.3 of t while its size halves every 0.1, so the value peaks
    // near 1.35 around 0.15.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    case Ease::OutBounce: return OutBounce(t);
    }
    // clang-format on
    return t;
}

} // namespace engine
