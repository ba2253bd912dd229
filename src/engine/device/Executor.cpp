/*
 * Keeps two job queues under one mutex, one for the worker and one for the main thread. When
 * threaded, `Work` empties the first on its own thread; otherwise `Pump` runs it. `Pump` runs the
 * main queue in both cases, and `Stop` must join the worker before the state goes away.
 */
#include "engine/device/Executor.h"

#include "engine/core/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct Executor::State {
    std::mutex mutex;
    // Wakes both the worker, for a job or a stop, and `WaitUntilIdle`, after a job ends.
    std::condition_variable changed;
    std::deque<Job> workerJobs;
    std::deque<Job> mainJobs;
    std::thread worker;
    // Set before the worker starts and left alone afterwards, so it is read without the lock.
    bool threaded = false;
    bool busy = false;
    bool stopped = false;

    /// Runs the first of `jobs` with the lock released.
    static void RunFirst(std::deque<Job>& jobs, std::unique_lock<std::mutex>& lock)
    {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // A job may queue others or wait on the executor, which would deadlock if the lock were
        // still held.
        lock.unlock();
        Guard("job", job);
        // Destroys what the job captured while the lock is still released, as those destructors
        // may call back here too.
        job = nullptr;
        lock.lock();
    }

    /// Jobs that these add wait for the next round.
    void RunQueued(std::deque<Job>& jobs)
    {
        std::unique_lock lock(mutex);
        // The count is taken once: if the first of two jobs adds a third, two run now. The queue
        // is checked as well because a job may empty it through `Stop` or `WaitUntilIdle`.
        for (std::size_t left = jobs.size(); left > 0 && !jobs.empty(); --left)
            RunFirst(jobs, lock);
    }

    void Work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopped || !workerJobs.empty(); });
            if (stopped)
                return;
            // The running job has already left the queue, so an empty queue alone does not mean
            // idle.
            busy = true;
            RunFirst(workerJobs, lock);
            busy = false;
            changed.notify_all();
        }
    }
};

Executor::Executor(bool threaded)
    : state(std::make_unique<State>())
{
    state->threaded = threaded;
    if (threaded)
        state->worker = std::thread(&State::Work, state.get());
}

Executor::~Executor()
{
    Stop();
}

bool Executor::IsThreaded() const
{
    return state->threaded;
}

void Executor::RunOnWorker(Job job)
{
    const std::lock_guard lock(state->mutex);
    if (!state->stopped)
        state->workerJobs.push_back(std::move(job));
    state->changed.notify_all();
}

void Executor::RunOnMain(Job job)
{
    const std::lock_guard lock(state->mutex);
    if (!state->stopped)
        state->mainJobs.push_back(std::move(job));
}

void Executor::Pump()
{
    // Worker jobs go first, so an answer they queue with `RunOnMain` runs in this same call.
    if (!state->threaded)
        state->RunQueued(state->workerJobs);
    state->RunQueued(state->mainJobs);
}

void Executor::WaitUntilIdle()
{
    std::unique_lock lock(state->mutex);
    if (state->threaded)
        state->changed.wait(lock, [this] { return state->stopped || (!state->busy && state->workerJobs.empty()); });
    // Unlike `Pump`, this also runs jobs added along the way.
    while (!state->threaded && !state->workerJobs.empty())
        State::RunFirst(state->workerJobs, lock);
}

void Executor::Stop()
{
    {
        const std::lock_guard lock(state->mutex);
        state->stopped = true;
    }
    state->changed.notify_all();
    // `joinable` is false without a thread and after an earlier `Stop`, so a second call, such as
    // the destructor's, does no harm.
    if (state->worker.joinable())
        state->worker.join();
    state->workerJobs.clear();
    state->mainJobs.clear();
}

} // namespace engine
