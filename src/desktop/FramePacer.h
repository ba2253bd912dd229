#pragma once

#include "engine/core/Time.h"

#include <cmath>

namespace engine {

/// Turns the time that has passed into logic frames: sixty a second whatever the display manages, and one long frame
/// for a stall.
class FramePacer {
public:
    static constexpr double Stall = 0.3; ///< Seconds.

    struct Frames {
        int count;
        float seconds; ///< Of each.
    };

    Frames Advance(double elapsed)
    {
        owed += elapsed;
        if (owed > Stall)
            return {1, float(std::exchange(owed, 0))};
        const int count = int(std::floor((owed + Slack) / Time::Step));
        owed -= count * double(Time::Step);
        return {count, Time::Step};
    }

    double SecondsToNextFrame() const { return Time::Step - owed; }

private:
    /// A frame may come this early, so that a 60 Hz display's jitter does not give none and then two.
    static constexpr double Slack = 0.002;

    double owed = 0;
};

} // namespace engine
