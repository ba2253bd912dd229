#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

#include <array>
#include <string>
#include <type_traits>

namespace engine {

class Object;

/// A behaviour attached to an object. Override the hooks that you need; only overridden per-frame hooks cost anything.
///
/// Once a tree is built and active, every `Awake` runs, then every `OnEnable`, in tree order; `Start` runs before the
/// component's first frame. An inactive object gets them when it is first activated. `Owner` cannot be used in a
/// constructor.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }
    /// The component's class, without its namespace.
    std::string ClassName() const;

    /// Activates or deactivates the whole object, where `SetEnabled` switches only this component.
    void SetActive(bool active);
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, on an active object: the time between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs `routine` at once up to its first wait. It ends when the object is deactivated; on an inactive object it
    /// is dropped.
    Task StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls `function` (a member function or anything callable) after `seconds` of game time, at the earliest in
    /// the frame's next round of delayed calls. It survives deactivation, not destruction.
    template <class Function>
    Task After(float seconds, Function function)
    {
        return CallLater(seconds, TimeBase::Game, Bind<>(std::move(function)));
    }
    /// The same on real time.
    template <class Function>
    Task AfterReal(float seconds, Function function)
    {
        return CallLater(seconds, TimeBase::Real, Bind<>(std::move(function)));
    }
    void CancelDelayedCalls();

    /// Runs `cleanUp` once, straight after the next `OnDisable`.
    void UntilDisabled(std::function<void()> cleanUp);

    /// Listens to a signal that outlives this component, until the next `OnDisable`. Call it from `OnEnable`.
    template <class... Args, class Function>
    void Subscribe(Signal<Args...>& signal, Function function)
    {
        signal.Add(Bind<Args...>(std::move(function)));
        UntilDisabled([this, &signal] { signal.Remove(this); });
    }

    /// A callback owned by this component, from one of its member functions or anything callable.
    template <class... Args, class Function>
    Callback<Args...> Bind(Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return {SelfFor(function), function};
        else
            return {this, std::move(function)};
    }

protected:
    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void OnDisable() { }
    /// Only after `Awake` has run.
    virtual void OnDestroy() { }

    // These three reach every awake component of an active object, in tree order, long-lived objects first.
    virtual void OnPause(bool /*paused*/) { }
    virtual void OnFocus(bool /*focused*/) { }
    virtual void OnQuit() { }

private:
    friend class Object;
    friend class Scheduler;
    friend class Scenes;

    enum Phase { FixedPhase, UpdatePhase, AnimatePhase, LatePhase, LayoutPhase, PhaseCount };

    // The per-frame hooks, in the order of a frame. Each default takes the component off that hook's list.
    virtual void FixedUpdate() { Skip(FixedPhase); }
    virtual void Update() { Skip(UpdatePhase); }
    /// After the tweens: where animators and particles advance.
    virtual void Animate() { Skip(AnimatePhase); }
    virtual void LateUpdate() { Skip(LatePhase); }
    /// Only in frames in which something that layout depends on has changed.
    virtual void Layout() { Skip(LayoutPhase); }

    template <class Member, class Class>
    Class* SelfFor(Member Class::*)
    {
        return static_cast<Class*>(this);
    }
    Task CallLater(float seconds, TimeBase base, Action action);
    void Skip(Phase phase);
    void CallHook(const char* name, void (Component::*hook)());
    void ReportFault(const char* hook, const std::exception& error) const;
    void Wake();
    void Refresh();
    void Retire();

    Object* owner = nullptr;
    std::vector<std::function<void()>> cleanUps;
    std::array<int, PhaseCount> listIndex{-1, -1, -1, -1, -1};
    unsigned skippedPhases = 0;
    bool mayHaveRoutines = false;
    bool mayHaveCalls = false;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool retired = false;
};

} // namespace engine
