#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace engine {

/// A list of callbacks, run in the order they were added. A listener added while the signal is being raised first
/// hears the next one; a listener removed meanwhile is not called. Raising allocates nothing. An exception from a
/// listener ends the raise and reaches the caller.
template <class... Args>
class Signal {
public:
    template <class Owner, class Function>
    void Add(Owner* owner, Function function)
    {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    void Add(Callback<Args...> callback)
    {
        // The list is replaced, never edited, so a raise under way keeps the one it started with.
        auto next = std::make_shared<List>();
        if (listeners) {
            for (const auto& listener : *listeners) {
                if (!listener->removed && listener->callback)
                    next->push_back(listener);
            }
        }
        next->push_back(std::make_shared<Listener>(Listener{std::move(callback)}));
        listeners = std::move(next);
    }

    /// Removes every listener that `owner` added.
    void Remove(const Entity* owner)
    {
        RemoveIf([owner](const Listener& listener) { return listener.callback.IsOwnedBy(owner); });
    }

    void Clear()
    {
        RemoveIf([](const Listener&) { return true; });
    }

    void operator()(Args... args) const
    {
        if (const auto raised = listeners) {
            for (const auto& listener : *raised) {
                if (!listener->removed)
                    listener->callback(args...);
            }
        }
    }

private:
    struct Listener {
        Callback<Args...> callback;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <class Predicate>
    void RemoveIf(Predicate matches)
    {
        if (listeners) {
            for (const auto& listener : *listeners)
                listener->removed = listener->removed || matches(*listener);
        }
    }

    std::shared_ptr<const List> listeners;
};

} // namespace engine
