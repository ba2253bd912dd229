#pragma once

#include "game/framework/util/Singleton.h"

#include <map>
#include <string>

namespace liftora {

/// Publishes values of one type under named topics. Each owner has at most one callback for a topic.
template <class T>
class Observer : public SingletonMonoBehavior<Observer<T>> {
public:
    template <class Owner, class Function>
    void AddObserver(const std::string& topicName, Owner* owner, Function callbackObserver)
    {
        RemoveObserver(topicName, owner);
        CreateListObserverForTopic(topicName).Add(owner, std::move(callbackObserver));
    }
    void RemoveObserver(const std::string& topicName, const Entity* owner)
    {
        CreateListObserverForTopic(topicName).Remove(owner);
    }
    void Notify(const std::string& topicName, const T& data) { CreateListObserverForTopic(topicName)(data); }

private:
    /// An unknown topic starts with no callbacks.
    Signal<const T&>& CreateListObserverForTopic(const std::string& topicName) { return dictObserver[topicName]; }

    std::map<std::string, Signal<const T&>> dictObserver;
};

} // namespace liftora
