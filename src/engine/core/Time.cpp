/*
 * Moves the clocks on by one frame, running or held.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State Time::state;

void Time::SetScale(float scale)
{
    // NaN also gives 0, as it fails the comparison.
    state.scale = scale > 0 ? std::min(scale, 100.0f) : 0;
}

void Time::Advance(float realSeconds)
{
    state.realDelta = state.screenDelta = realSeconds;
    // Capped before scaling: at scale 2, a one-second stall adds 2/3.
    state.delta = std::min(realSeconds, LongestDelta) * state.scale;
    state.realElapsed += state.realDelta;
    state.elapsed += state.delta;
    ++state.frame;
}

void Time::Hold(float realSeconds)
{
    state.screenDelta = realSeconds;
    state.realDelta = state.delta = 0;
    ++state.frame;
}

} // namespace engine
