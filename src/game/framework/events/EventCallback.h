#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace liftora {

namespace detail {

/// Its address stands for the type, which need not be complete.
template <class T>
inline char typeTag = 0;

/// What a handler takes: `void` when it takes nothing.
template <class Function>
struct Parameter : Parameter<decltype(&Function::operator())> {
};
template <class Result, class Class>
struct Parameter<Result (Class::*)()> : std::type_identity<void> {
};
template <class Result, class Class>
struct Parameter<Result (Class::*)() const> : std::type_identity<void> {
};
template <class Result, class Class, class Arg>
struct Parameter<Result (Class::*)(Arg)> : std::type_identity<Arg> {
};
template <class Result, class Class, class Arg>
struct Parameter<Result (Class::*)(Arg) const> : std::type_identity<Arg> {
};

} // namespace detail

/// What a poster passes along: a view of its value, good for the length of the post.
class Payload {
public:
    Payload() = default;

    /// A pointer, smart pointer or `Ref` stands for its target, or for nothing when it has none.
    template <class T>
    static Payload Of(const T& value)
    {
        if constexpr (requires { *value; })
            return value ? Of(*value) : Payload();
        else
            return {const_cast<T*>(&value), &detail::typeTag<T>};
    }

    /// Null unless the payload is exactly a `T`.
    template <class T>
    T* As() const
    {
        return type == &detail::typeTag<std::remove_const_t<T>> ? static_cast<T*>(value) : nullptr;
    }

private:
    Payload(void* value, const void* type)
        : value(value)
        , type(type)
    {
    }

    void* value = nullptr;
    const void* type = nullptr;
};

/// A listener of the bus: an owner and its handler, a member function or a lambda. Two made from the same pair are
/// equal. The handler takes nothing, or the payload: by value or reference (any other payload is then an error), by
/// pointer (null for any other), or as a `Payload`.
class EventCallback {
public:
    template <class Owner, class Handler>
    EventCallback(Owner* listener, Handler handler)
        : owner(listener)
        , handlerType(&detail::typeTag<Handler>)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof method);
            std::memcpy(method.data(), &handler, sizeof handler);
        }
        call = [listener, handler](const Payload& payload) {
            using Arg = typename detail::Parameter<Handler>::type;
            if constexpr (std::is_void_v<Arg>)
                Invoke(listener, handler);
            else
                Invoke(listener, handler, Unpack<Arg>(payload));
        };
    }

    /// Does nothing once the owner is gone.
    void operator()(const Payload& payload) const
    {
        if (owner)
            call(payload);
    }
    bool operator==(const EventCallback& other) const
    {
        return owner == other.owner && handlerType == other.handlerType && method == other.method;
    }
    /// Equal callbacks whose owner lives hash alike. Once the owner is gone, `HasOwner` is false and the hash tells
    /// nothing: such a callback equals every other of the same handler whose owner is gone.
    std::size_t Hash() const
    {
        std::size_t hash = std::hash<const void*>()(owner.Get());
        const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2); };
        mix(std::hash<const void*>()(handlerType));
        for (std::size_t at = 0; at < method.size(); at += sizeof(std::size_t)) {
            std::size_t word;
            std::memcpy(&word, method.data() + at, sizeof word);
            mix(word);
        }
        return hash;
    }
    bool HasOwner() const { return bool(owner); }

private:
    template <class Owner, class Handler, class... Args>
    static void Invoke([[maybe_unused]] Owner* listener, const Handler& handler, Args&&... args)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (listener->*handler)(std::forward<Args>(args)...);
        else
            handler(std::forward<Args>(args)...);
    }

    template <class Arg>
    static Arg Unpack(const Payload& payload)
    {
        if constexpr (std::is_same_v<std::remove_cvref_t<Arg>, Payload>) {
            return payload;
        } else if constexpr (std::is_pointer_v<Arg>) {
            return payload.As<std::remove_pointer_t<Arg>>();
        } else {
            auto* value = payload.As<std::remove_reference_t<Arg>>();
            if (!value)
                throw std::invalid_argument("an event's payload is not of the type that its handler takes");
            return *value;
        }
    }

    engine::Ref<engine::Entity> owner;
    std::function<void(const Payload&)> call;
    const void* handlerType;
    std::array<char, 2 * sizeof(void*)> method{};
    static_assert(sizeof method % sizeof(std::size_t) == 0);
};

} // namespace liftora
