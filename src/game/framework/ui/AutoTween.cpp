/*
 * `AutoTween` records the rest pose once, counts elapsed periods in `rounds`, and lets `Pose`
 * compute an absolute scale, angle or position from the two. Nothing builds up from frame to
 * frame, so disabling can restore the rest pose by setting `rounds`. `ShrinkToFit` derives its
 * scale from the parent's bounds instead.
 */
#include "game/framework/ui/AutoTween.h"

namespace liftora {

void AutoTween::Awake()
{
    const RectTransform* rect = Owner().FindRect();
    restPosition = rect ? Vec3(rect->AnchoredPosition(), 0) : Owner().LocalPosition();
    restScale = Owner().LocalScale();
    restAngle = Owner().LocalEuler().z;
}

void AutoTween::OnEnable()
{
    rounds = 0;
    Pose();
}

void AutoTween::OnDisable()
{
    // A whole round is the rest pose, of every kind but a spin.
    rounds = kind == Kind::Spin ? 0 : 1;
    Pose();
}

void AutoTween::Update()
{
    if (kind == Kind::Pop && rounds >= 1)
        return;
    rounds += Time::Delta(timeBase) / period;
    Pose();
}

void AutoTween::Pose()
{
    // Only the fraction of a round matters here: 2.25 rounds give a phase of Pi / 2 and a swell of
    // 0.5, so a pulse with `amount` 0.2 stands at 1.1 times its rest scale.
    const float phase = float(rounds - std::floor(rounds)) * 2 * Pi;
    const float swell = (1 - std::cos(phase)) / 2;
    switch (kind) {
    case Kind::Pulse:
        return Owner().SetLocalScale(restScale * (1 + amount * swell));
    case Kind::Wobble:
        return Owner().SetLocalEuler({0, 0, restAngle + amount * std::sin(phase)});
    case Kind::Spin:
        return Owner().SetLocalEuler({0, 0, restAngle + float(std::fmod(rounds * amount, 360))});
    case Kind::Pop:
        return Owner().SetLocalScale(restScale * Eased(Ease::OutBack, Clamp01(float(rounds))));
    case Kind::Bob:
        const Vec3 position = restPosition + Vec3(direction * amount * swell, 0);
        if (RectTransform* rect = Owner().FindRect())
            rect->SetAnchoredPosition(position);
        else
            Owner().SetLocalPosition(position);
    }
}

void ShrinkToFit::Layout()
{
    RectTransform& rect = Owner().Rect();
    const Box parent = rect.ParentBounds();
    if (parent.IsEmpty())
        return;
    // A 400 by 400 rect with no margin in a 300 by 500 parent gives 0.75 and 1.25; the smaller
    // wins.
    const Vec2 room = parent.size / (rect.Size() + margin);
    Owner().SetLocalScale(std::min({1.0f, room.x, room.y}));
}

} // namespace liftora
