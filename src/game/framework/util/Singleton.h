#pragma once

#include "game/Engine.h"

#include <string>
#include <typeinfo>

namespace liftora {

/// The rule of most long-lived managers, for their `Awake`: the first becomes `instance` and survives scene loads; a
/// later copy destroys its object and gets false.
///
///     if (!KeepFirst(Instance, *this))
///         return;
template <class T>
bool KeepFirst(Ref<T>& instance, T& candidate)
{
    if (instance && instance.Get() != &candidate) {
        candidate.Owner().Destroy();
        return false;
    }
    instance = candidate;
    candidate.Owner().KeepAcrossScenes();
    return true;
}

/// Adds a `T` to a new object, which is named `prefix` followed by the class.
template <class T>
T& CreateNamedAfterClass(const std::string& prefix = {})
{
    T& component = Scenes::Create({}).Add<T>();
    component.Owner().SetName(prefix + component.ClassName());
    return component;
}

/// One long-lived `T`: found in the open scenes, or else made on first use.
template <class T>
class Singleton : public Component {
public:
    static T& Instance()
    {
        if (!instance)
            instance = Scenes::Find<T>();
        if (!instance)
            instance = CreateNamedAfterClass<T>("(singleton) ");
        return *instance;
    }

protected:
    void Awake() override
    {
        if (const auto all = Scenes::FindAll<T>(); all.size() > 1)
            all[1]->Owner().Destroy();
        Owner().KeepAcrossScenes();
    }

private:
    static inline Ref<T> instance;
};

/// The `T` of the open scenes, if they have one.
template <class T>
class SingletonMonoBehavior : public Component {
public:
    static T* Instance()
    {
        if (!instance)
            instance = Scenes::Find<T>();
        return instance.Get();
    }

protected:
    void OnDestroy() override { instance = nullptr; }

private:
    static inline Ref<T> instance;
};

/// One `T`, made on first use and never again once it has been destroyed, so that nothing revives it while quitting.
template <class T, bool persistent = false>
class LazySingleton : public Component {
public:
    static T* Instance()
    {
        if (*singletonDestroyed) {
            Log::Warning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
            return nullptr;
        }
        if (!instance) {
            Object& made = CreateNamedAfterClass<T>().Owner();
            if (persistent)
                made.KeepAcrossScenes();
        }
        return instance.Get();
    }

protected:
    void Awake() override
    {
        if (!instance && !*singletonDestroyed)
            instance = static_cast<T*>(this);
        else if (instance.Get() != this)
            Remove();
    }
    void OnDestroy() override
    {
        if (instance.Get() == this) {
            *singletonDestroyed = true;
            instance = nullptr;
        }
    }

private:
    static inline Ref<T> instance;
    static inline PerRun<bool> singletonDestroyed;
};

/// A `LazySingleton` that survives scene loads when it was made on first use.
template <class T>
using PersistentLazySingleton = LazySingleton<T, true>;

/// The newest `T`; one is made on first use.
template <class T>
class SimpleSingleton : public Component {
public:
    static T& Instance() { return instance ? *instance : CreateNamedAfterClass<T>(); }

protected:
    void Awake() override { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

/// Keeps the first object that carries it across scene loads; later ones remove themselves.
class DontDestroy : public Component {
public:
    static inline Ref<DontDestroy> instance;

private:
    void Awake() override { KeepFirst(instance, *this); }
};

/// Keeps its object across scene loads, however many there are.
class DontDestroyV2 : public Component {
    void Awake() override { Owner().KeepAcrossScenes(); }
};

/// The pictures of a player about whom nothing is known.
class GameServices : public Singleton<GameServices> {
public:
    static Sprite defaultAvatar() { return "avatar"; }
    static Sprite defaultFlag() { return "flag"; }
};

} // namespace liftora
