#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Anything that a `Ref` can point at. It takes a slot when it is made and retires the slot's generation when it
/// dies, which is how every `Ref` to it learns that it is gone. Main thread only.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

private:
    template <class>
    friend class Ref;

    struct Slot {
        Entity* entity;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    [[noreturn]] static void ThrowStale();

    static Slot emptySlot;
    static Slot* slots; ///< Slot 0 is always empty: it is what a default `Ref` points at.
    std::uint32_t slot;
};

/// A weak handle to an object or component. It tests false once its target is gone, and using it then throws.
/// Generations never repeat within a process, so a static `Ref` needs no reset between runs.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T& target)
        : slot(static_cast<const Entity&>(target).slot)
        , generation(Entity::slots[slot].generation)
    {
    }
    Ref(T* target)
        : Ref(target ? Ref(*target) : Ref())
    {
    }
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : slot(other.slot)
        , generation(other.generation)
    {
    }

    /// The target, or null when there is none. Do not keep the pointer beyond the current call.
    T* Get() const { return static_cast<T*>(Target()); }
    explicit operator bool() const { return Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        Entity* target = Target();
        if (!target)
            Entity::ThrowStale();
        return static_cast<T&>(*target);
    }

    /// Whether it was ever given a target, living or not.
    bool WasSet() const { return slot != 0; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }

private:
    template <class>
    friend class Ref;

    Entity* Target() const
    {
        const Entity::Slot& entry = Entity::slots[slot];
        return entry.generation == generation ? entry.entity : nullptr;
    }

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

} // namespace engine
