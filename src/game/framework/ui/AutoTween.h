#pragma once

#include "game/Engine.h"

namespace liftora {

/// A decorative motion that plays whenever its object is enabled, about the place, scale and angle that it was built
/// with. Give it an object of its own when something else moves or scales the same thing.
class AutoTween : public Component {
public:
    enum class Kind {
        Pulse, ///< Grows by the fraction `amount` and shrinks back.
        Bob, ///< Moves by `amount` along `direction` and back.
        Wobble, ///< Rocks by `amount` degrees each way.
        Spin, ///< Turns `amount` degrees in each period.
        Pop, ///< Springs up from nothing, once.
    };

    AutoTween(Kind kind, float amount, float period)
        : kind(kind)
        , amount(amount)
        , period(period)
    {
    }

    Kind kind;
    float amount;
    float period; ///< Seconds.
    Vec2 direction{0, 1};
    TimeBase timeBase = TimeBase::Real;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Pose();

    Vec3 restPosition{0};
    Vec3 restScale{1};
    float restAngle = 0;
    double rounds = 0;
};

/// Scales its object down, never up, so that it fits its parent with `margin` to spare.
class ShrinkToFit : public Component {
public:
    Vec2 margin{0};

private:
    void OnEnable() override { Layout(); }
    void Layout() override;
};

} // namespace liftora
