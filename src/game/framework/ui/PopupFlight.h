#pragma once

#include "game/Engine.h"

namespace liftora {

/// A way for the popup on its object to close that shows where it can be found again: it shrinks to an icon, which
/// swells for a second and then flies to a control. On real time.
class PopupFlight : public Component {
public:
    enum class Swell { Even, Quick };

    Ref<Image> blackBg;
    Ref<Object> mainPopup;
    Swell swell = Swell::Quick;

    bool IsFlying() const { return bool(flight); }
    /// Runs `onArrival` and then destroys the popup. Does nothing during another flight.
    void Fly(Object& fakeIcon, Object& target, Action onArrival = {});

private:
    Routine Run(Ref<Object> icon, Ref<Object> target, Action onArrival);

    Task flight;
};

} // namespace liftora
