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
    Listeners& entry = (*tables)[table];
    auto next = entry ? *entry : std::vector<EventCallback>();
    next.push_back(std::move(callback));
    Replace(entry, std::make_shared<const std::vector<EventCallback>>(std::move(next)));
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback)
{
    Tables* tables = Find(eventID);
    if (!tables)
        return;
    for (Listeners& entry : *tables) {
        if (!entry)
            continue;
        auto next = *entry;
        const auto last = std::find(next.rbegin(), next.rend(), callback);
        if (last == next.rend())
            continue;
        next.erase(std::next(last).base());
        Replace(entry, next.empty() ? nullptr : std::make_shared<const std::vector<EventCallback>>(std::move(next)));
    }
}

void EventDispatcher::PostEvent(EventID eventID, const Payload& param)
{
    const Tables* tables = Find(eventID);
    if (!tables)
        return;
    ++posting;
    try {
        for (const Listeners& entry : *tables) {
            // Whatever the handlers change, this list lives on among the retired until the outermost post ends.
            const std::vector<EventCallback>* running = entry.get();
            if (!running)
                continue;
            for (const EventCallback& callback : *running)
                callback(param);
        }
    } catch (...) {
        EndPost();
        throw;
    }
    EndPost();
}

void EventDispatcher::EndPost()
{
    if (--posting == 0)
        retired.clear();
}

void EventDispatcher::ClearAllListener()
{
    for (auto& [eventID, tables] : events) {
        for (Listeners& entry : *tables)
            Replace(entry, nullptr);
    }
}

void EventDispatcher::Replace(Listeners& entry, Listeners next)
{
    if (posting > 0 && entry)
        retired.push_back(std::move(entry));
    entry = std::move(next);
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
