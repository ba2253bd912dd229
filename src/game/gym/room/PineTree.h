#pragma once

#include "game/Engine.h"

namespace liftora {

/// Blinks the two lights of the seasonal tree in turn.
class PineTree : public Component {
public:
    Ref<Object> l1;
    Ref<Object> l2;
    float timeDelay = 0.3f; ///< Seconds of real time.

private:
    void OnEnable() override { StartRoutine(Blink()); }

    Routine Blink()
    {
        for (;;) {
            const bool first = counter++ % 2 == 0;
            l1->SetActive(first);
            l2->SetActive(!first);
            co_await RealSeconds(timeDelay);
        }
    }

    unsigned counter = 0;
};

} // namespace liftora
