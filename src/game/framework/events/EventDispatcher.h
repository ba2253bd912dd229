#pragma once

#include "game/Engine.h"
#include "game/framework/events/EventCallback.h"
#include "game/framework/events/EventID.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace liftora {

/// The table that a listener joins. A post runs them in this order.
enum class DispatcherType { Early, Normal, Late };

/// The game-wide event bus. A post runs every listener at once, in the poster's call; a handler that throws ends the
/// post and the error reaches the poster. The newest bus replaces an older one, listeners and all. Main thread only.
///
///     void OnEnable() override { Listen(this, EventID::OnUseBooster, &UiBooster::OnUseBooster); }
///     void OnUseBooster(const MessengerBooster& message);
///     PostEvent(EventID::OnUseBooster, MessengerBooster{TypeBooster::Speed, true});
class EventDispatcher : public Component {
public:
    static inline Ref<EventDispatcher> Instance;

    void RegisterListener(EventID eventID, EventCallback callback, DispatcherType eventType = DispatcherType::Normal);
    /// Removes the last equal callback from each table.
    void RemoveListener(EventID eventID, const EventCallback& callback);
    void PostEvent(EventID eventID, const Payload& param);
    void ClearAllListener();

private:
    static constexpr std::uint64_t Live = std::numeric_limits<std::uint64_t>::max();

    struct Listener {
        EventCallback callback;
        std::size_t hash;
        std::uint64_t removedAt = Live; ///< The removal's number, `Live` until it is removed.
    };
    /// Listeners in blocks that never move, each twice the size of the one before, so that a handler may register
    /// while a post holds a listener, and a post still reads them as it would an array.
    class Listeners {
    public:
        static constexpr std::size_t FirstBlock = 4;

        std::size_t Size() const { return size; }
        Listener& operator[](std::size_t place);
        void Append(Listener listener);
        /// Keeps those for which `keep` holds, in their order.
        void KeepIf(const std::function<bool(const Listener&)>& keep);
        /// The first listener of a block, and how many it holds; there are as many blocks as it takes to hold `Size`.
        std::pair<Listener*, std::size_t> Block(std::size_t block)
        {
            return {blocks[block].data(), blocks[block].size()};
        }

    private:
        /// The block that holds `place`, and its first place.
        static std::pair<std::size_t, std::size_t> Locate(std::size_t place);

        std::vector<std::vector<Listener>> blocks; ///< Each keeps the room it was made with.
        std::size_t size = 0;
    };
    /// One table of one event. Registering appends and removing marks, so that a post under way can run the list as
    /// it was when it reached the table: the listeners of that moment, less those removed before it. The marked are
    /// swept out only while no post is under way, once they outnumber the living, so that both cost the same
    /// whatever the count.
    struct Table {
        Listeners listeners;
        /// Where the living listeners of a hash are, oldest first: removing finds the last equal one at once.
        std::unordered_map<std::size_t, std::vector<std::size_t>> places;
        std::size_t removed = 0;
    };
    /// By `DispatcherType`.
    using Tables = std::array<Table, 3>;

    void Awake() override;

    /// The tables of `eventID`, or null when it never had a listener.
    Tables* Find(EventID eventID);
    /// Marks the last living listener equal to `callback`; false when there is none.
    bool Remove(Table& table, const EventCallback& callback);
    void MarkRemoved(Table& table, std::size_t place);
    /// Sweeps out the removed listeners once they outnumber the living, unless a post is under way.
    void Sweep(Table& table);

    /// Sorted by event; one look-up finds all three tables of an event. An entry is never erased and never moves, so
    /// a post may hold it while its handlers register more. A search of a few dozen entries beats hashing here.
    std::vector<std::pair<EventID, std::unique_ptr<Tables>>> events;
    int posting = 0; ///< Posts under way, nested in each other's handlers.
    std::uint64_t removals = 0; ///< Removals so far; a post reaching a table runs those removed after that moment.
};

/// Registers until `RemoveListener` or the listener's end. Makes the bus when there is none.
void RegisterListener(EventID eventID, EventCallback callback, DispatcherType eventType = DispatcherType::Normal);
/// Does nothing when there is no bus.
void RemoveListener(EventID eventID, const EventCallback& callback);

/// Listens until `listener` is next disabled. Call it from `OnEnable`. See `EventCallback` for what `handler` may take.
template <class Listener, class Handler>
void Listen(Listener* listener, EventID eventID, Handler handler, DispatcherType eventType = DispatcherType::Normal)
{
    const EventCallback callback(listener, std::move(handler));
    RegisterListener(eventID, callback, eventType);
    listener->UntilDisabled([eventID, callback] { RemoveListener(eventID, callback); });
}

/// Both throw when there is no bus.
inline void PostEvent(EventID eventID)
{
    EventDispatcher::Instance->PostEvent(eventID, {});
}

/// Listeners get `param` itself, not a copy.
template <class T>
void PostEvent(EventID eventID, T&& param)
{
    EventDispatcher::Instance->PostEvent(eventID, Payload::Of(param));
}

} // namespace liftora
