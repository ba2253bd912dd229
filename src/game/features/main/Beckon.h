#pragma once

#include "game/Engine.h"

namespace liftora {

/// Rocks its object to and fro while it is enabled, to draw the player's eye. It starts disabled.
class Beckon : public Component {
public:
    static Beckon& AddTo(Object& object)
    {
        auto& beckon = object.Add<Beckon>();
        beckon.SetEnabled(false);
        return beckon;
    }

private:
    void Update() override
    {
        constexpr double Rate = 9; ///< Radians a second of real time.
        constexpr double Degrees = 5;
        Owner().SetLocalEuler({0, 0, Degrees * std::sin(Rate * Time::Elapsed(TimeBase::Real))});
    }
    void OnDisable() override { Owner().SetLocalRotation(NoRotation); }
};

} // namespace liftora
