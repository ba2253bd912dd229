#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Keeps the lists of components that want each per-frame hook, and calls them. Internal to the engine.
class Scheduler {
public:
    /// Asks for a round of `Layout` hooks in this frame.
    static void InvalidateLayout() { layoutIsStale = true; }

    static void Enlist(Component& component);
    static void Delist(Component& component);
    static void Delist(Component& component, int phase);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunAnimations();
    static void RunLateUpdates();
    static void RunLayout();

private:
    template <void (Component::*Hook)()>
    static void Run(int phase, const char* hookName);

    static inline bool layoutIsStale = false;
};

} // namespace engine
