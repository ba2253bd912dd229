/*
 * Keeps the listeners of each event in one table per DispatcherType and calls them table by table,
 * in order of registration. Removal only marks a listener with a rising number, so handlers may
 * add and remove while a post walks the lists; Sweep drops the marked ones later. Each table also
 * maps callback hashes to the places of its live listeners, and that map must change together with
 * the marks.
 */
#include "game/framework/events/EventDispatcher.h"

#include <algorithm>
#include <bit>

namespace liftora {

void EventDispatcher::Awake()
{
    // The newest dispatcher wins. Listeners registered with the old one are not carried over.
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
        // The events stay sorted for the binary search in Find. Their tables sit behind pointers,
        // so an insertion by a handler does not move the tables a post is walking.
        const auto place = std::ranges::upper_bound(events, eventID, {}, &decltype(events)::value_type::first);
        tables = events.insert(place, {eventID, std::make_unique<Tables>()})->second.get();
    }
    Table& entry = (*tables)[table];
    // Sweeping renumbers the places, so it must come before the new listener's place is noted.
    Sweep(entry);
    // Stored with the listener, because the callback's own hash changes once its owner is gone and
    // could no longer find the entry in the map.
    const std::size_t hash = callback.Hash();
    entry.places[hash].push_back(entry.listeners.Size());
    entry.listeners.Append({std::move(callback), hash});
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback)
{
    Tables* tables = Find(eventID);
    if (!tables)
        return;
    // Takes at most one listener from each table, so a callback registered twice in a table needs
    // two removals.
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
        // Equal hashes do not prove equal callbacks, hence the comparison. The latest registration
        // goes first.
        const auto last = std::find_if(places.rbegin(), places.rend(),
            [&](std::size_t place) { return table.listeners[place].callback == callback; });
        if (last == places.rend())
            return false;
        MarkRemoved(table, *last);
        return true;
    }
    // Without an owner the callback equals any other of its handler whose owner is gone, whatever their hashes.
    for (std::size_t place = table.listeners.Size(); place-- > 0;) {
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
    // Of 100 listeners, 40 marked ones are kept and 50 are swept, provided no post is running.
    if (posting > 0 || table.removed < fewest || table.removed * 2 < table.listeners.Size())
        return;
    table.listeners.KeepIf([](const Listener& listener) { return listener.removedAt == Live; });
    table.removed = 0;
    table.places.clear();
    for (std::size_t place = 0; place < table.listeners.Size(); ++place)
        table.places[table.listeners[place].hash].push_back(place);
}

EventDispatcher::Listener& EventDispatcher::Listeners::operator[](std::size_t place)
{
    const auto [block, start] = Locate(place);
    return blocks[block][place - start];
}

void EventDispatcher::Listeners::Append(Listener listener)
{
    if (blocks.empty() || blocks.back().size() == blocks.back().capacity()) {
        // Each block has twice the room of the one before and never outgrows it, so stored
        // listeners keep their addresses while a handler adds more.
        const std::size_t room = FirstBlock << blocks.size();
        blocks.emplace_back().reserve(room);
    }
    blocks.back().push_back(std::move(listener));
    ++size;
}

void EventDispatcher::Listeners::KeepIf(const std::function<bool(const Listener&)>& keep)
{
    Listeners kept;
    for (std::vector<Listener>& block : blocks) {
        for (Listener& listener : block) {
            if (keep(listener))
                kept.Append(std::move(listener));
        }
    }
    *this = std::move(kept);
}

// Were FirstBlock 8, place 30 would give 30 / 8 + 1 = 4, whose bit width is 3: block 2, which
// starts at 8 * 3 = 24.
std::pair<std::size_t, std::size_t> EventDispatcher::Listeners::Locate(std::size_t place)
{
    // Block b starts at FirstBlock * (2^b - 1).
    const auto block = std::size_t(std::bit_width(place / FirstBlock + 1) - 1);
    return {block, FirstBlock * ((std::size_t(1) << block) - 1)};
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
            for (std::size_t block = 0, left = entry.listeners.Size(); left > 0; ++block) {
                const auto [first, held] = entry.listeners.Block(block);
                const std::size_t length = std::min(held, left);
                left -= length;
                for (const Listener* listener = first; listener != first + length; ++listener) {
                    // If `reached` is 7, a listener marked 7 is skipped, while one marked 8 by a
                    // handler during this walk is still called. Live must therefore exceed every
                    // removal number.
                    if (listener->removedAt > reached)
                        listener->callback(param);
                }
            }
        }
    } catch (...) {
        // A handler may throw, as on a mismatched payload. Without this step the count would never
        // return to zero and Sweep would stay blocked.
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
            for (std::size_t place = 0; place < entry.listeners.Size(); ++place) {
                Listener& listener = entry.listeners[place];
                if (listener.removedAt == Live)
                    listener.removedAt = now;
            }
            // Counting every entry as removed meets the half-marked condition, but a short list or
            // a running post still puts off the sweep.
            entry.removed = entry.listeners.Size();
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
