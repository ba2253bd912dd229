#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace engine {

/// Fills a new object with children and components. No hook runs until it returns.
using Builder = std::function<void(Object& root)>;

/// The registered scenes and the ones that are open. Loads and unloads happen at the end of the frame.
class Scenes {
public:
    static void Register(std::string name, Builder builder);

    /// Replaces every open scene. Objects kept across scenes stay.
    static void Load(std::string name);
    /// Opens a scene beside the others.
    static void LoadAdditive(std::string name);
    /// Loads over a few frames, during which `Progress` climbs to 0.9.
    static void LoadInBackground(std::string name, bool additive = false);
    static void Unload(std::string name);
    /// Whether a load or unload is still to happen.
    static bool IsLoading();
    /// Of the background load; 1 when there is none.
    static float Progress();

    /// The active scene is the one that takes new top-level objects.
    static const std::string& ActiveName();
    static void SetActive(std::string_view name);
    static Object& ActiveRoot();
    static std::vector<std::string> OpenNames();
    /// The parent of everything: first the long-lived objects' root, then the root of each open scene.
    static Object& World();

    /// Raised with the scene's name, after its `Awake`s and `OnEnable`s and before its `Start`s.
    static Signal<const std::string&>& Loaded();
    static Signal<const std::string&>& Unloaded();

    /// A new top-level object of the active scene.
    static Object& Create(std::string name);
    /// A new child of `parent`, whose hooks run once `builder` has finished with it.
    static Object& Build(Object& parent, std::string name, const Builder& builder);

    /// Every `T` on an active object, in tree order.
    template <class T>
    static std::vector<T*> FindAll()
    {
        std::vector<T*> found = World().AllInChildren<T>();
        std::erase_if(found, [](T* match) { return !match->Owner().IsActive(); });
        return found;
    }
    template <class T>
    static T* Find()
    {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// The first active object with this tag.
    static Object* FindTagged(std::string_view tag);

private:
    friend class Application;
    friend class Object;
    friend class Component;

    struct State;

    static State& Current();
    static void Open();
    static void Close(bool withHooks);
    static Object& KeptRoot();
    static void Condemn(Ref<Entity> entity);
    static void DestroyCondemned();
    static void DestroyNow(Object& object);
    static void Retire(Object& object);
    static bool RunRequests();
    static void LoadNow(const std::string& name, bool additive);
    static void UnloadNow(Object& root);
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static void Notify(const char* hook, const std::function<void(Component&)>& call);
};

} // namespace engine
