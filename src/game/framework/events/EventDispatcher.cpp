#include "game/framework/events/EventDispatcher.h"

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
    if (std::size_t(eventType) >= tables.size())
        return;
    Listeners& entry = tables[std::size_t(eventType)][eventID];
    auto next = entry ? *entry : std::vector<EventCallback>();
    next.push_back(std::move(callback));
    entry = std::make_shared<const std::vector<EventCallback>>(std::move(next));
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback)
{
    for (auto& table : tables) {
        const auto entry = table.find(eventID);
        if (entry == table.end())
            continue;
        auto next = *entry->second;
        const auto last = std::find(next.rbegin(), next.rend(), callback);
        if (last == next.rend())
            continue;
        next.erase(std::next(last).base());
        entry->second = std::make_shared<const std::vector<EventCallback>>(std::move(next));
    }
}

void EventDispatcher::PostEvent(EventID eventID, const Payload& param)
{
    for (auto& table : tables) {
        const auto entry = table.find(eventID);
        if (entry == table.end())
            continue;
        const Listeners running = entry->second;
        if (running->empty())
            table.erase(entry);
        for (const EventCallback& callback : *running)
            callback(param);
    }
}

void EventDispatcher::ClearAllListener()
{
    for (auto& table : tables)
        table.clear();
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
