#include "game/framework/events/EventDispatcher.h"

#include <algorithm>

namespace liftora {

void EventDispatcher::Awake()
{
    if (Instance && Instance.Get() != this)
        Instance->Owner().Destroy();
    Instance = this;
    Owner().KeepAcrossScenes();
}

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback, DispatcherType eventType)
{
    const auto table = std::size_t(eventType);
    if (table >= std::tuple_size_v<Tables>)
        return;
    Tables* tables = Find(eventID);
    if (!tables) {
        const auto place = std::ranges::upper_bound(events, eventID, {}, &decltype(events)::value_type::first);
        tables = events.insert(place, {eventID, std::make_unique<Tables>()})->second.get();
    }
    Table& entry = (*tables)[table];
    Sweep(entry);
    const std::size_t hash = callback.Hash();
    entry.places[hash].push_back(entry.listeners.size());
    entry.listeners.push_back({std::move(callback), hash});
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback)
{
    Tables* tables = Find(eventID);
    if (!tables)
        return;
    for (Table& entry : *tables) {
        if (Remove(entry, callback))
            Sweep(entry);
    }
}

bool EventDispatcher::Remove(Table& table, const EventCallback& callback)
{
    if (callback.HasOwner()) {
        const auto found = table.places.find(callback.Hash());
        if (found == table.places.end())
            return false;
        const std::vector<std::size_t>& places = found->second;
        const auto last = std::find_if(places.rbegin(), places.rend(),
            [&](std::size_t place) { return table.listeners[place].callback == callback; });
        if (last == places.rend())
            return false;
        MarkRemoved(table, *last);
        return true;
    }
    // Without an owner the callback equals any other of its handler whose owner is gone, whatever their hashes.
    for (std::size_t place = table.listeners.size(); place-- > 0;) {
        const Listener& listener = table.listeners[place];
        if (listener.removedAt == Live && listener.callback == callback) {
            MarkRemoved(table, place);
            return true;
        }
    }
    return false;
}

void EventDispatcher::MarkRemoved(Table& table, std::size_t place)
{
    Listener& listener = table.listeners[place];
    listener.removedAt = ++removals;
    ++table.removed;
    const auto found = table.places.find(listener.hash);
    std::erase(found->second, place);
    if (found->second.empty())
        table.places.erase(found);
}

void EventDispatcher::Sweep(Table& table)
{
    constexpr std::size_t fewest = 32; // below this, keeping the marked costs less than sweeping them
    if (posting > 0 || table.removed < fewest || table.removed * 2 < table.listeners.size())
        return;
    std::erase_if(table.listeners, [](const Listener& listener) { return listener.removedAt != Live; });
    table.removed = 0;
    table.places.clear();
    for (std::size_t place = 0; place < table.listeners.size(); ++place)
        table.places[table.listeners[place].hash].push_back(place);
}

void EventDispatcher::PostEvent(EventID eventID, const Payload& param)
{
    Tables* tables = Find(eventID);
    if (!tables)
        return;
    ++posting;
    try {
        for (Table& entry : *tables) {
            // The list as it is now: what handlers add lands beyond `count`, what they remove stays until no post runs.
            const std::uint64_t reached = removals;
            for (std::size_t place = 0, count = entry.listeners.size(); place < count; ++place) {
                const Listener& listener = entry.listeners[place];
                if (listener.removedAt > reached)
                    listener.callback(param);
            }
        }
    } catch (...) {
        --posting;
        throw;
    }
    --posting;
}

void EventDispatcher::ClearAllListener()
{
    for (auto& [eventID, tables] : events) {
        for (Table& entry : *tables) {
            const std::uint64_t now = ++removals;
            for (Listener& listener : entry.listeners) {
                if (listener.removedAt == Live)
                    listener.removedAt = now;
            }
            entry.removed = entry.listeners.size();
            entry.places.clear();
            Sweep(entry);
        }
    }
}

EventDispatcher::Tables* EventDispatcher::Find(EventID eventID)
{
    const auto found = std::ranges::lower_bound(events, eventID, {}, &decltype(events)::value_type::first);
    return found != events.end() && found->first == eventID ? found->second.get() : nullptr;
}

void RegisterListener(EventID eventID, EventCallback callback, DispatcherType eventType)
{
    if (!EventDispatcher::Instance)
        EventDispatcher::Instance = Scenes::Create("EventDispatcher").Add<EventDispatcher>();
    EventDispatcher::Instance->RegisterListener(eventID, std::move(callback), eventType);
}

void RemoveListener(EventID eventID, const EventCallback& callback)
{
    if (EventDispatcher::Instance)
        EventDispatcher::Instance->RemoveListener(eventID, callback);
}

} // namespace liftora
