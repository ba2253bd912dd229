/*
 * Calls the per-frame hooks of components, from one list for each phase. A component passes
 * through `Enlist` twice: first it joins the queue for `Start`, then `RunStarts` marks it started
 * and enlists it again, this time in the phase lists. `Delist` only blanks an entry, and `RunList`
 * closes the gaps after its walk. While a front object is set, components outside it are passed
 * over but keep their places.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

namespace engine {

namespace {

/// Components in the order they came. One that leaves is only blanked, so that it may do so while the list is run.
struct HookList {
    // A component's `listIndex` for the phase is its position here, or -1 when it is not listed.
    // The two must change together.
    std::vector<Component*> components;
    bool hasGaps = false;
};

PerRun<std::array<HookList, 5>> lists;
PerRun<std::vector<Ref<Component>>> awaitingStart;

} // namespace

void Scheduler::Enlist(Component& component)
{
    if (!component.started) {
        // A component may be queued more than once; `RunStarts` skips it when it has already
        // started.
        awaitingStart->emplace_back(component);
        return;
    }
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        // The shift binds first: phase 2 tests bit 4. Phases already listed are left alone, so
        // enlisting again adds no duplicates.
        if (component.skippedPhases & 1u << phase || component.listIndex[phase] >= 0)
            continue;
        auto& components = (*lists)[phase].components;
        component.listIndex[phase] = int(components.size());
        components.push_back(&component);
        layoutIsStale = layoutIsStale || phase == Component::LayoutPhase;
    }
}

void Scheduler::Delist(Component& component)
{
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
        Delist(component, phase);
}

void Scheduler::Delist(Component& component, int phase)
{
    // The index is reset as it is read, so delisting twice does no harm.
    if (const int index = std::exchange(component.listIndex[phase], -1); index >= 0) {
        (*lists)[phase].components[index] = nullptr;
        (*lists)[phase].hasGaps = true;
    }
}

void Scheduler::RunOnlyInside(Object* front)
{
    onlyInside = front;
}

bool Scheduler::MayRun(const Component& component)
{
    // If a front was set but no longer tests true, nothing may run until `RunOnlyInside` is called
    // again.
    return !onlyInside.WasSet() || (onlyInside && component.Owner().IsInside(*onlyInside));
}

void Scheduler::RunStarts()
{
    // By index: a Start may enable more components.
    std::vector<Ref<Component>> waiting;
    for (std::size_t i = 0; i < awaitingStart->size(); ++i) {
        Component* component = (*awaitingStart)[i].Get();
        // An entry skipped here leaves the queue for good, so a component that is not running has
        // to be enlisted again later.
        if (!component || !component->running || component->started || component->doomed)
            continue;
        if (!MayRun(*component)) {
            waiting.emplace_back(*component);
            continue;
        }
        // Must precede `Enlist`, which would otherwise queue the component again instead of
        // listing its phases.
        component->started = true;
        Enlist(*component);
        component->CallHook("Start", &Component::Start);
    }
    if (waiting.empty())
        awaitingStart->clear();
    else
        *awaitingStart = std::move(waiting);
}

template <void (Component::*Hook)()>
void Scheduler::Run(int phase, const char* hookName)
{
    // Asked once a phase rather than of each component: most frames nothing holds the game, and then a component
    // costs only its call.
    if (onlyInside.WasSet())
        RunList<Hook, true>(phase, hookName);
    else
        RunList<Hook, false>(phase, hookName);
}

template <void (Component::*Hook)(), bool IsHeld>
void Scheduler::RunList(int phase, const char* hookName)
{
    HookList& list = (*lists)[phase];
    // The count is fixed at the start: components enlisted by a hook first run in the next walk.
    // Indexing also survives the list growing.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i];
        if (!component || (IsHeld && !MayRun(*component)))
            continue;
        try {
            (component->*Hook)();
        } catch (const std::exception& error) {
            component->ReportFault(hookName, error);
        }
    }
    if (std::exchange(list.hasGaps, false)) {
        // Keeps the order of the rest, but moves them, hence the new indices.
        std::erase(list.components, nullptr);
        for (std::size_t i = 0; i < list.components.size(); ++i)
            list.components[i]->listIndex[phase] = int(i);
    }
}

void Scheduler::RunFixedUpdates()
{
    Run<&Component::FixedUpdate>(Component::FixedPhase, "FixedUpdate");
}

void Scheduler::RunUpdates()
{
    Run<&Component::Update>(Component::UpdatePhase, "Update");
}

void Scheduler::RunAnimations()
{
    Run<&Component::Animate>(Component::AnimatePhase, "Animate");
}

void Scheduler::RunLateUpdates()
{
    Run<&Component::LateUpdate>(Component::LatePhase, "LateUpdate");
}

void Scheduler::RunLayout()
{
    // Groups inside groups need a round each to settle.
    constexpr int MostRounds = 4;
    // The flag is cleared before the round, so a `Layout` that invalidates again earns another.
    // After four rounds a flag still set is kept for the next call.
    for (int round = 0; round < MostRounds && std::exchange(layoutIsStale, false); ++round)
        Run<&Component::Layout>(Component::LayoutPhase, "Layout");
}

} // namespace engine
