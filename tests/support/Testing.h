#pragma once

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace liftora {

/// Every test fails on a fault that it has not announced with this.
void ExpectFaults(int count);
/// Whether a line logged during this test holds `text`.
bool WasLogged(std::string_view text);

/// A canvas that covers the screen, in the active scene.
Object& AddCanvas();

} // namespace liftora

/// Waits until the target can be tapped and taps it; otherwise ends the test, saying what was in the way.
#define ASSERT_TAP(game, target)                              \
    do {                                                      \
        (game).WaitFor(target, 15);                           \
        const ::liftora::Outcome tapped = (game).Tap(target); \
        ASSERT_TRUE(tapped) << tapped.error;                  \
    } while (false)
