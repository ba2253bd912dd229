/*
 * Carries a component through its life. `Refresh` compares whether it should run with whether it
 * does, and on a change lists or delists it with the scheduler and calls the matching hook; `Wake`
 * goes before that, and `Retire` ends everything once. These hooks pass through `CallHook`, which
 * logs an exception as a fault and lets the caller go on.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tasks.h"
#include "engine/core/TypeName.h"

namespace engine {

std::string Component::ClassName() const
{
    const std::string& name = TypeName(typeid(*this));
    // The search starts at the first "<", so colons in template arguments do not count:
    // "engine::List<game::Item>" gives "List<game::Item>".
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void Component::SetActive(bool active)
{
    owner->SetActive(active);
}

void Component::SetEnabled(bool enable)
{
    enabled = enable;
    Refresh();
}

void Component::Remove()
{
    if (std::exchange(doomed, true))
        return;
    // The per-frame hooks stop at once, but `running` stays true, so that `Retire` still brings
    // the `OnDisable`.
    Scheduler::Delist(*this);
    Scenes::Condemn(this);
}

Task Component::StartRoutine(Routine routine)
{
    if (!owner->IsActive() || retired)
        return {};
    mayHaveRoutines = true;
    return Tasks::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines()
{
    // The flag spares a search through the tasks for a component that never started a routine.
    if (std::exchange(mayHaveRoutines, false))
        Tasks::StopRoutines(*this);
}

Task Component::CallLater(float seconds, TimeBase base, Action action)
{
    // Unlike a routine, a call may be set up on an inactive object; only a retired component is
    // refused.
    if (retired)
        return {};
    mayHaveCalls = true;
    return Tasks::StartCall(this, seconds, base, std::move(action));
}

void Component::CancelDelayedCalls()
{
    if (std::exchange(mayHaveCalls, false))
        Tasks::StopCalls(*this);
}

void Component::UntilDisabled(std::function<void()> cleanUp)
{
    cleanUps.push_back(std::move(cleanUp));
}

void Component::Skip(Phase phase)
{
    // One bit for each phase: `AnimatePhase`, which is 2, sets the bit of value 4.
    skippedPhases |= 1u << phase;
    Scheduler::Delist(*this, phase);
}

void Component::CallHook(const char* name, void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        ReportFault(name, error);
    }
}

void Component::ReportFault(const char* hook, const std::exception& error) const
{
    Log::Fault("{}::{} on \"{}\": {}", ClassName(), hook, owner->Name(), error.what());
}

void Component::Wake()
{
    if (awake || doomed || !owner->IsActive())
        return;
    // Set before the hook, so that a hook that switches the component or its object cannot make
    // `Awake` run twice. `running` below follows the same rule.
    awake = true;
    CallHook("Awake", &Component::Awake);
}

void Component::Refresh()
{
    Wake();
    const bool shouldRun = enabled && owner->IsActive() && !retired;
    if (shouldRun && !running && !doomed) {
        running = true;
        Scheduler::Enlist(*this);
        CallHook("OnEnable", &Component::OnEnable);
    } else if (!shouldRun && running) {
        running = false;
        Scheduler::Delist(*this);
        CallHook("OnDisable", &Component::OnDisable);
        // The list is emptied before it is run, so a clean-up that registers another leaves it for
        // the next `OnDisable`. Each has its own guard, so one that throws does not keep the
        // others from running.
        for (const auto& cleanUp : std::exchange(cleanUps, {}))
            Guard("clean-up", cleanUp);
    }
}

void Component::Retire()
{
    if (std::exchange(retired, true))
        return;
    // With `retired` set, `Refresh` can no longer enable the component, and a running one gets
    // `OnDisable` before `OnDestroy`.
    Refresh();
    if (awake)
        CallHook("OnDestroy", &Component::OnDestroy);
    // Last, as the hooks above can start nothing new: a retired component is refused both routines
    // and calls.
    StopRoutines();
    CancelDelayedCalls();
}

} // namespace engine
