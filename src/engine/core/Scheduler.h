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

    /// While set, only the components inside `front` are started and run; the others wait. Null runs them all.
    static void RunOnlyInside(Object* front);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunAnimations();
    static void RunLateUpdates();
    static void RunLayout();

private:
    template <void (Component::*Hook)()>
    static void Run(int phase, const char* hookName);
    template <void (Component::*Hook)(), bool IsHeld>
    static void RunList(int phase, const char* hookName);

    /// Whether `component` may run now.
    static bool MayRun(const Component& component);

    static inline bool layoutIsStale = false;
    static inline Ref<Object> onlyInside;
};

} // namespace engine
