#include "engine/core/Tasks.h"

#include "engine/core/Log.h"
#include "engine/core/Timer.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

namespace {

/// Keeps a sum of frame times from missing a deadline by a rounding error.
constexpr double Tolerance = 1e-6;

struct TaskState final : Entity {
    ~TaskState() override { DropRoutine(); }

    /// `since` is the moment that the wait counts from: now, or the deadline of a wait on the same clock that has
    /// just ended, so that a routine waiting in a loop keeps its rate on average although it runs only in frames.
    void WaitFor(Wait wait, std::optional<double> since = {})
    {
        kind = wait.kind;
        if (!IsTimed(kind))
            return;
        const double now = Time::Elapsed(Base());
        const double seconds = wait.seconds > 0 ? wait.seconds : 0;
        // Only an overshoot shorter than the wait is carried: the next step is never due in this frame, and a stall
        // is not caught up with a burst of steps.
        deadline = since && now - *since < seconds ? *since + seconds : now + seconds;
    }

    static bool IsTimed(Wait::Kind kind) { return kind == Wait::Kind::GameTime || kind == Wait::Kind::RealTime; }
    TimeBase Base() const { return kind == Wait::Kind::GameTime ? TimeBase::Game : TimeBase::Real; }

    bool IsDue() const
    {
        return kind != Wait::Kind::EndOfFrame && firstFrame <= Time::FrameCount()
            && (kind == Wait::Kind::Frame || Time::Elapsed(Base()) >= deadline - Tolerance);
    }

    void Run();
    void Resume();
    void End();

    void DropRoutine()
    {
        while (routine)
            std::exchange(routine, routine.promise().outer).destroy();
    }

    Routine::Handle routine; ///< The innermost of the routines that await each other.
    Wait::Kind kind = Wait::Kind::Frame;
    bool ended = false;
    bool executing = false;
    std::uint64_t firstFrame = 0;
    double deadline = 0;
    Component* owner = nullptr; ///< A component ends its tasks before it dies.
    Action action;
};

std::vector<std::unique_ptr<TaskState>> tasks;
bool someHaveEnded = false;
bool someAwaitEndOfFrame = false;

void TaskState::End()
{
    ended = someHaveEnded = true;
    if (!executing)
        DropRoutine();
}

void TaskState::Resume()
{
    const Wait::Kind finished = kind;
    const double finishedAt = deadline;
    for (;;) {
        routine.resume();
        Routine::promise_type& promise = routine.promise();
        if (promise.inner) {
            promise.inner.promise().outer = routine;
            routine = std::exchange(promise.inner, nullptr);
        } else if (!routine.done()) {
            const bool carries = IsTimed(finished) && promise.wait.kind == finished;
            WaitFor(promise.wait, carries ? std::optional(finishedAt) : std::nullopt);
            firstFrame = Time::FrameCount() + 1;
            someAwaitEndOfFrame = someAwaitEndOfFrame || kind == Wait::Kind::EndOfFrame;
            return;
        } else {
            const std::exception_ptr error = promise.error;
            std::exchange(routine, promise.outer).destroy();
            if (!routine) {
                End();
                if (error)
                    std::rethrow_exception(error);
                return;
            }
            routine.promise().error = error;
        }
        if (ended)
            return;
    }
}

void TaskState::Run()
{
    executing = true;
    const bool isRoutine = bool(routine);
    try {
        if (isRoutine) {
            Resume();
        } else {
            End();
            action();
        }
    } catch (const std::exception& error) {
        Log::Fault("{} of {}: {}", isRoutine ? "routine" : "delayed call", owner ? owner->ClassName() : "a timer",
            error.what());
    }
    executing = false;
    if (ended)
        DropRoutine();
}

TaskState& AddTask(Component* owner)
{
    TaskState& task = *tasks.emplace_back(std::make_unique<TaskState>());
    task.owner = owner;
    return task;
}

void EndTasks(const Component& owner, bool routines)
{
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        TaskState& task = *tasks[i];
        if (task.owner == &owner && !task.ended && bool(task.routine) == routines)
            task.End();
    }
}

template <class Predicate>
void RunTasks(Predicate isDue)
{
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        TaskState& task = *tasks[i];
        if (!task.ended && isDue(task))
            task.Run();
    }
    if (std::exchange(someHaveEnded, false))
        std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

} // namespace

Task::operator bool() const
{
    return state && !static_cast<TaskState&>(*state).ended;
}

void Task::Stop()
{
    if (*this)
        static_cast<TaskState&>(*state).End();
}

Task StartTimer(float seconds, Action action)
{
    return Tasks::StartCall(nullptr, seconds, TimeBase::Real, std::move(action));
}

Task Tasks::StartRoutine(Component& owner, Routine routine)
{
    TaskState& task = AddTask(&owner);
    task.routine = routine.Release();
    task.Run();
    return Task(task);
}

Task Tasks::StartCall(Component* owner, float seconds, TimeBase base, Action action)
{
    TaskState& task = AddTask(owner);
    task.action = std::move(action);
    task.WaitFor(base == TimeBase::Game ? Seconds(seconds) : RealSeconds(seconds));
    return Task(task);
}

void Tasks::StopRoutines(const Component& owner)
{
    EndTasks(owner, true);
}

void Tasks::StopCalls(const Component& owner)
{
    EndTasks(owner, false);
}

void Tasks::RunDue()
{
    RunTasks([](const TaskState& task) { return task.IsDue(); });
}

void Tasks::RunEndOfFrame()
{
    if (std::exchange(someAwaitEndOfFrame, false))
        RunTasks([](const TaskState& task) { return task.kind == Wait::Kind::EndOfFrame; });
}

void Tasks::Clear()
{
    tasks.clear();
}

} // namespace engine
