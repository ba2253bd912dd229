/*
 * Feeds FramePacer ten seconds of refreshes at several rates and expects 600 steps from each, then
 * one long stall.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, TakesSixtyStepsASecondOnAnyDisplayAndAStallInOne)
{
    for (const int refreshRate : {7, 30, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        for (int refresh = 0; refresh < 10 * refreshRate; ++refresh)
            steps += pacer.Advance(1.0 / refreshRate).count;
        EXPECT_EQ(steps, 600) << refreshRate;

        const FramePacer::Frames stall = pacer.Advance(90);
        EXPECT_EQ(stall.count, 1);
        // Up to a sixtieth of a second, about 0.017, may be carried over, hence the tolerance.
        EXPECT_NEAR(stall.seconds, 90, 0.02);
        EXPECT_EQ(pacer.Advance(0).count, 0);
    }
}

} // namespace
} // namespace engine
