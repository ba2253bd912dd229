#pragma once

#include "game/Engine.h"

#include <functional>
#include <optional>
#include <vector>

namespace liftora {

/// The hand-off from worker threads to the main thread: a long-lived object that runs the queued actions once a
/// frame. It also relays pause and focus to code that is not a component. Only `RunOnMainThread` and the wrappers of
/// `ToMainThread` may be called from another thread.
class RuntimeHelper : public Component {
public:
    using Job = std::function<void()>;
    /// Compared by address, so that it can be removed again.
    using FlagCallback = void (*)(bool);

    static void Init();
    static void InitIfNeeded() { Init(); }
    static RuntimeHelper& Instance();
    static bool IsInitialized();

    /// Runs `action` in the next frame, after those queued before it. Throws when it is empty.
    static void RunOnMainThread(Job action);
    /// Wraps `action` so that a call queues it, with copies of the arguments.
    template <class... Args>
    static std::function<void(Args...)> ToMainThread(std::function<void(Args...)> action)
    {
        return [action](Args... args) { RunOnMainThread([action, args...] { action(args...); }); };
    }

    static void AddPauseCallback(FlagCallback callback);
    static bool RemovePauseCallback(FlagCallback callback);
    static void AddFocusCallback(FlagCallback callback);
    static bool RemoveFocusCallback(FlagCallback callback);

    static Task RunCoroutine(Routine routine) { return Instance().StartRoutine(std::move(routine)); }
    static void EndCoroutine(Task routine) { routine.Stop(); }

private:
    void Update() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    static inline Ref<RuntimeHelper> mInstance;

    std::vector<Job> localToMainThreadQueue; ///< This frame's batch.
};

} // namespace liftora
