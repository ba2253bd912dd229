#pragma once

#include "game/Engine.h"

namespace liftora {

/// Shows a pointing hand once the player has touched nothing for a while.
class HandSuggestClick : public Component {
public:
    static inline Ref<HandSuggestClick> instance;

    Ref<Object> handTut;
    float delayTime = 15; ///< Seconds of real time.

    /// Starts watching, afresh. Like `DoClick`, it does nothing in a scene without a hand.
    static void StartExcuse();
    /// The player did something: hides the hand and restarts the idle time.
    static void DoClick();

private:
    void Awake() override { instance = this; }
    Routine CheckIdle();

    double lastTimeClick = 0; ///< Real time.
    Task check;
};

} // namespace liftora
