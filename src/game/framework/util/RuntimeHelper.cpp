/*
 * Holds jobs from other threads until Update runs them on the main thread, and passes pause and
 * focus on to plain functions. Init must have made the helper before a job is queued; otherwise
 * the job is logged and dropped. The queue and its lock live outside the component, so queuing a
 * job touches no scene object.
 */
#include "game/framework/util/RuntimeHelper.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace liftora {
namespace {

using FlagCallbacks = std::vector<RuntimeHelper::FlagCallback>;

struct Queue {
    std::mutex lock;
    std::vector<RuntimeHelper::Job> mToMainThreadQueue;
    std::atomic<bool> mIsToMainThreadQueueEmpty = true; ///< Spares idle frames the lock.
    std::atomic<bool> hasHelper = false; ///< A worker thread may not look at a `Ref`.
};

PerRun<Queue> queue;
PerRun<FlagCallbacks> mPauseCallbackQueue;
PerRun<FlagCallbacks> mFocusCallbackQueue;

void AddOnce(FlagCallbacks& callbacks, RuntimeHelper::FlagCallback callback)
{
    // A callback is listed once at most, so a single removal is enough.
    if (callback && std::ranges::count(callbacks, callback) == 0)
        callbacks.push_back(callback);
}

/// Takes a copy, since a callback may remove itself.
void CallEach(FlagCallbacks callbacks, bool flag)
{
    for (const auto callback : callbacks)
        callback(flag);
}

} // namespace

void RuntimeHelper::Init()
{
    if (mInstance)
        return;
    Object& object = Scenes::Create("RuntimeHelper");
    object.KeepAcrossScenes();
    mInstance = object.Add<RuntimeHelper>();
    queue->hasHelper = true;
}

RuntimeHelper& RuntimeHelper::Instance()
{
    Init();
    return *mInstance;
}

bool RuntimeHelper::IsInitialized()
{
    return queue->hasHelper;
}

void RuntimeHelper::RunOnMainThread(Job action)
{
    if (!action)
        throw std::invalid_argument("action");
    if (!IsInitialized()) {
        Log::Error("Using RunOnMainThread without initializing Helper.");
        return;
    }
    const std::scoped_lock held(queue->lock);
    queue->mToMainThreadQueue.push_back(std::move(action));
    // Changed under the same lock as the queue; otherwise Update could mark the queue empty just
    // after a push and leave that job waiting.
    queue->mIsToMainThreadQueueEmpty = false;
}

void RuntimeHelper::AddPauseCallback(FlagCallback callback)
{
    AddOnce(*mPauseCallbackQueue, callback);
}

bool RuntimeHelper::RemovePauseCallback(FlagCallback callback)
{
    return std::erase(*mPauseCallbackQueue, callback) > 0;
}

void RuntimeHelper::AddFocusCallback(FlagCallback callback)
{
    AddOnce(*mFocusCallbackQueue, callback);
}

bool RuntimeHelper::RemoveFocusCallback(FlagCallback callback)
{
    return std::erase(*mFocusCallbackQueue, callback) > 0;
}

void RuntimeHelper::Update()
{
    if (queue->mIsToMainThreadQueueEmpty)
        return;
    {
        const std::scoped_lock held(queue->lock);
        // Swapping keeps the lock brief and releases it before the jobs run, so a job may queue
        // another one without deadlock; that one waits for the next frame.
        localToMainThreadQueue.swap(queue->mToMainThreadQueue);
        queue->mIsToMainThreadQueueEmpty = true;
    }
    for (const Job& action : localToMainThreadQueue)
        Guard("RunOnMainThread", action);
    // The batch must be empty before the next swap, or finished jobs would go back into the queue.
    localToMainThreadQueue.clear();
}

void RuntimeHelper::OnDisable()
{
    if (mInstance.Get() == this) {
        mInstance = nullptr;
        queue->hasHelper = false;
    }
}

void RuntimeHelper::OnPause(bool paused)
{
    CallEach(*mPauseCallbackQueue, paused);
}

void RuntimeHelper::OnFocus(bool focused)
{
    CallEach(*mFocusCallbackQueue, focused);
}

} // namespace liftora
