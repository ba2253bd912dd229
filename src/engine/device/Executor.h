#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Carries jobs to one worker and answers back to the main thread, each in order.
///
/// When threaded, the worker is a thread of its own. Otherwise the jobs run at the start of the next frame, which
/// makes a run repeatable.
class Executor {
public:
    using Job = std::function<void()>;

    explicit Executor(bool threaded);
    ~Executor();

    bool IsThreaded() const;

    /// Both may be called from any thread. An exception from a job is a fault.
    void RunOnWorker(Job job);
    /// Runs at the start of a frame.
    void RunOnMain(Job job);

    /// The application calls this at the start of each frame.
    void Pump();
    /// Blocks until the worker has nothing left to do.
    void WaitUntilIdle();
    /// Lets the worker finish the job in hand and drops the rest.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
