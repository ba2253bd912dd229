#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Object;

/// One run of the game, from launch to quit. It owns the scenes, the store and the services, and is stepped by a
/// program: the desktop's loop or the driver. Only one exists at a time.
///
/// A program makes it, provides the services (a `Device`, a `Clock` and an `Executor` at the least), registers the
/// scenes and templates, and calls `Launch`. Destroying it without `Quit` is a kill: no hook runs and nothing more
/// is stored.
class Application {
public:
    struct Options {
        std::string dataFolder; ///< Made when missing. Empty keeps the preferences in memory.
        std::string assetFolder;
        std::uint64_t seed = 0;
    };

    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    const std::string& DataFolder() const { return options.dataFolder; }
    const std::string& AssetFolder() const { return options.assetFolder; }

    /// Makes `service` what `Service<Interface>()` gives, in place of any earlier one. Services end in the reverse
    /// order of their coming, after the executor has stopped.
    template <class Interface>
    void Provide(std::shared_ptr<std::type_identity_t<Interface>> service)
    {
        AddService({typeid(Interface), std::move(service)});
    }
    /// Null when nobody has provided one.
    void* FindService(std::type_index type) const;
    /// Throws when nobody has provided one.
    void* RequireService(std::type_index type) const;

    void Launch(std::string firstScene);
    /// One frame that covers `realSeconds`.
    void Frame(float realSeconds);
    /// Tells the components; a pause also syncs the store to disk.
    void SetPaused(bool pause);
    bool IsPaused() const { return paused; }
    void SetFocused(bool focused);
    /// While `front` is active, the game stands still beneath it, as it does beneath a full-screen ad on a phone: both
    /// clocks stop, and only what is inside `front` starts, updates and takes touches. Routines, delayed calls,
    /// tweens, animations, physics, worker answers and scene loads wait; the sound pauses. A touch that was under way
    /// when it began ends there. For something that covers the whole screen.
    void HoldWhileActive(Object& front);
    bool IsHeld() const;
    /// Runs every `OnQuit`, destroys the scenes with their hooks and syncs the store, waiting a few seconds for another
    /// program that holds it. False, and said in the log, when the progress could not be stored. No frame may follow.
    bool Quit();
    bool IsQuitting() const { return quitting; }

private:
    struct ServiceEntry {
        std::type_index type;
        std::shared_ptr<void> service;
    };

    void AddService(ServiceEntry entry);
    static void ChangeScenes();

    /// Tells the sound, and ends a touch under way, when the game starts or stops being held.
    void NoticeHold(bool held);

    Options options;
    std::vector<ServiceEntry> services;
    Ref<Object> holdingFront;
    bool wasHeld = false;
    double physicsDebt = 0; ///< Game time not yet covered by physics steps.
    bool paused = false;
    bool quitting = false;
};

/// The service that the program provided for an interface of `engine/device`.
template <class Interface>
Interface& Service()
{
    return *static_cast<Interface*>(Application::Current().RequireService(typeid(Interface)));
}

template <class Interface>
Interface* FindService()
{
    return static_cast<Interface*>(Application::Current().FindService(typeid(Interface)));
}

} // namespace engine
