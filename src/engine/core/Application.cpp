/*
 * Runs the game's frame loop and owns the order in which everything comes up and goes down. The
 * constructor opens the store and the scenes, `Launch` brings in the first scene, and `Frame` then
 * steps time, input, hooks, tasks, tweens and layout in a fixed sequence, or a reduced one while
 * the game is held. `Quit` runs the hooks and stores the progress; the destructor alone does
 * neither. The running application and its store sit in file-level variables, so a second
 * application is refused while one exists.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Tasks.h"
#include "engine/core/TypeName.h"
#include "engine/device/AudioOutput.h"
#include "engine/device/Device.h"
#include "engine/device/Executor.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Input.h"

#include <filesystem>
#include <mutex>

namespace engine {

namespace {

/// How long a quit waits for another program that holds the store.
constexpr std::chrono::seconds QuitPatience{3};

Application* current = nullptr;
std::unique_ptr<Preferences> preferences;
std::mutex servicesMutex; ///< Worker jobs look services up too.
glm::ivec2 laidOutFor{0};

} // namespace

Preferences& Prefs()
{
    if (!preferences)
        throw std::logic_error("no application is running");
    return *preferences;
}

Application::Application(Options given)
    : options(std::move(given))
{
    if (current)
        throw std::logic_error("only one application can run at a time");

    // Comes first, so that faults while the store and the scenes open are counted for this run.
    Log::Reset();
    std::string storePath;
    if (!options.dataFolder.empty()) {
        // With an error code given, a folder that cannot be made does not throw here, and
        // construction goes on with the path.
        std::error_code reportedByTheStore;
        std::filesystem::create_directories(options.dataFolder, reportedByTheStore);
        storePath = options.dataFolder + "/" + Preferences::FileName;
    }
    preferences = std::make_unique<Preferences>(storePath);

    // From here on `Current()` and `Prefs()` both answer, which the steps below may count on.
    current = this;
    Time::state = {};
    Random::Stream() = RandomStream(options.seed);
    PerRunBase::ResetAll();
    Scenes::Open();
}

Application::~Application()
{
    // Stopped before anything else is torn down, so that jobs do not run against scenes and
    // services that are going. The `engine::` is needed, because the member `FindService` would
    // hide the template.
    if (auto* executor = engine::FindService<Executor>())
        executor->Stop();
    Log::SetFaultListener(nullptr);
    Tasks::Clear();
    TweenState::Clear();
    // False where `Quit` passes true: here the scenes go without their hooks.
    Scenes::Close(false);
    PerRunBase::ResetAll();
    while (!services.empty()) {
        // The entry leaves the list before its service is released at the end of each turn. A
        // lookup made by that service's destructor thus finds only the ones that came before it.
        const ServiceEntry last = std::move(services.back());
        services.pop_back();
    }
    // The store outlasts the services, and `current` is cleared last, so both can still be reached
    // while services end.
    preferences.reset();
    current = nullptr;
}

Application& Application::Current()
{
    if (!current)
        throw std::logic_error("no application is running");
    return *current;
}

void Application::AddService(ServiceEntry entry)
{
    const std::lock_guard lock(servicesMutex);
    services.push_back(std::move(entry));
}

void* Application::FindService(std::type_index type) const
{
    const std::lock_guard lock(servicesMutex);
    // Searched from the back, so the latest service for a type wins. An earlier one stays in the
    // list, and so alive, until the destructor.
    for (auto entry = services.rbegin(); entry != services.rend(); ++entry) {
        if (entry->type == type)
            return entry->service.get();
    }
    return nullptr;
}

void* Application::RequireService(std::type_index type) const
{
    void* service = FindService(type);
    if (!service)
        throw std::logic_error("nothing provides " + TypeName(type));
    return service;
}

void Application::Launch(std::string firstScene)
{
    Scenes::Load(std::move(firstScene));
    ChangeScenes();
}

void Application::Frame(float realSeconds)
{
    // A frame's changes reach the store together at its end, so that a crash never keeps half of one.
    const Preferences::Batch together(Prefs());
    if (const glm::ivec2 size = ThisDevice().screenSize; std::exchange(laidOutFor, size) != size)
        Scheduler::InvalidateLayout();
    // Decided once for the whole frame: a front that becomes active during it holds the game from
    // the next frame on.
    const bool held = IsHeld();
    NoticeHold(held);
    if (held) {
        Time::Hold(realSeconds);
        Scheduler::RunOnlyInside(holdingFront.Get());
        Input::Dispatch();
        Scheduler::RunStarts();
        Scheduler::RunUpdates();
        Scheduler::RunStarts();
        Scheduler::RunLateUpdates();
        // The limit is lifted before layout, so that it covers neither that nor the next frame.
        Scheduler::RunOnlyInside(nullptr);
        Scheduler::RunLayout();
        Scenes::DestroyCondemned();
        // Leaves without `ChangeScenes`, so scene requests stay queued until the game is no longer
        // held.
        return;
    }

    Time::Advance(realSeconds);
    Service<Executor>().Pump();
    Input::Dispatch();
    Scheduler::RunStarts();
    // Whole steps are paid off and the remainder is carried over. With a step of 0.02 s, a debt of
    // 0.05 s runs two steps and keeps 0.01 s; a short frame may run none.
    for (physicsDebt += Time::Delta(); physicsDebt >= Time::PhysicsStep; physicsDebt -= Time::PhysicsStep)
        Scheduler::RunFixedUpdates();
    Scheduler::RunUpdates();
    Tasks::RunDue();
    TweenState::AdvanceAll();
    Scheduler::RunAnimations();
    // What this frame has made starts now, so that it is never drawn before its Start has set it up.
    Scheduler::RunStarts();
    Scheduler::RunLateUpdates();
    Scheduler::RunLayout();
    Tasks::RunEndOfFrame();
    Scenes::DestroyCondemned();
    ChangeScenes();
}

void Application::HoldWhileActive(Object& front)
{
    holdingFront = front;
}

bool Application::IsHeld() const
{
    return holdingFront && holdingFront->IsActive();
}

void Application::NoticeHold(bool held)
{
    // Acts only on a change, so the sound is not told again in each frame of a long hold.
    if (std::exchange(wasHeld, held) == held)
        return;
    if (auto* audio = engine::FindService<AudioOutput>())
        audio->SetAllPaused(held);
    if (held)
        Input::EndTouch();
}

void Application::ChangeScenes()
{
    if (Scenes::RunRequests()) {
        // A new scene is started and laid out in the same call, so that it is ready before it is
        // first drawn.
        Scheduler::RunStarts();
        Scheduler::RunLayout();
    }
}

void Application::SetPaused(bool pause)
{
    if (std::exchange(paused, pause) == pause)
        return;
    {
        // The batch ends with this block, before the sync below, so that what the hooks wrote is
        // part of what goes to disk.
        const Preferences::Batch together(Prefs());
        Scenes::NotifyPause(pause);
    }
    if (pause)
        Prefs().Sync();
}

void Application::SetFocused(bool focused)
{
    Scenes::NotifyFocus(focused);
}

bool Application::Quit()
{
    // The hooks and the closing of the scenes happen only on the first call.
    if (std::exchange(quitting, true))
        return true;
    Prefs().LeaveFailuresToTheCaller();
    {
        const Preferences::Batch together(Prefs());
        Scenes::NotifyQuit();
        Scenes::Close(true);
    }
    if (Prefs().Sync(QuitPatience))
        return true;
    Log::Error("Your progress since the last save could not be stored: {}", Prefs().Failure());
    return false;
}

} // namespace engine
