#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Runs the routines, delayed calls and timers, in the order they were started. Internal to the engine.
class Tasks {
public:
    static Task StartRoutine(Component& owner, Routine routine);
    /// `owner` may be null.
    static Task StartCall(Component* owner, float seconds, TimeBase base, Action action);
    static void StopRoutines(const Component& owner);
    static void StopCalls(const Component& owner);

    static void RunDue();
    static void RunEndOfFrame();
    /// Drops everything without running it.
    static void Clear();
};

} // namespace engine
