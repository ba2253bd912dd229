#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for. Made by the four functions below.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame };

    constexpr Wait(Kind kind, float seconds)
        : kind(kind)
        , seconds(seconds)
    {
    }

    Kind kind;
    float seconds;
};

inline Wait NextFrame()
{
    return {Wait::Kind::Frame, 0};
}
/// Game time. Like `RealSeconds`, it lasts at least until the next frame.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}
/// After this frame's layout, or after the next one's when that moment has come already.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

/// A coroutine that waits across frames. It does nothing until it is given to `Component::StartRoutine` or awaited
/// by another routine.
///
/// GCC 12 destroys some temporaries inside a `co_await` twice. So pass parameters by value, keep lambdas and braced
/// aggregates out of the awaited expression, and never make a lambda a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Rethrows, in the awaiting routine, what an inner one has thrown.
        struct InnerAwaiter : std::suspend_always {
            promise_type* outer;
            void await_resume() const
            {
                if (outer->error)
                    std::rethrow_exception(std::exchange(outer->error, nullptr));
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next)
        {
            wait = next;
            return {};
        }
        InnerAwaiter await_transform(Routine&& routine)
        {
            inner = routine.Release();
            InnerAwaiter awaiter;
            awaiter.outer = this;
            return awaiter;
        }

        Wait wait = NextFrame();
        Handle inner; ///< A routine just awaited, for the scheduler to take over.
        Handle outer; ///< The routine that awaits this one.
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept
        : handle(other.Release())
    {
    }
    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

    Handle Release() { return std::exchange(handle, nullptr); }

private:
    explicit Routine(Handle handle)
        : handle(handle)
    {
    }

    Handle handle;
};

/// A routine or delayed call that has been started. It tests true until it has ended or been stopped.
class Task {
public:
    Task() = default;
    explicit Task(Ref<Entity> state)
        : state(state)
    {
    }

    explicit operator bool() const;
    /// A routine that stops itself runs on to its next wait and ends there.
    void Stop();

private:
    Ref<Entity> state;
};

} // namespace engine
