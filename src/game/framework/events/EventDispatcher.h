#pragma once

#include "game/Engine.h"
#include "game/framework/events/EventCallback.h"
#include "game/framework/events/EventID.h"

#include <array>
#include <memory>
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
    /// Replaced, never edited, so that a post under way keeps the list that it started with.
    using Listeners = std::shared_ptr<const std::vector<EventCallback>>;
    /// By `DispatcherType`; null for a table without listeners.
    using Tables = std::array<Listeners, 3>;

    void Awake() override;

    /// The tables of `eventID`, or null when it never had a listener.
    Tables* Find(EventID eventID);
    /// Keeps a list that a post may be running among the retired, so that a post needs no count of its own.
    void Replace(Listeners& entry, Listeners next);
    void EndPost();

    /// Sorted by event; one look-up finds all three tables of an event. An entry is never erased and never moves, so
    /// a post may hold it while its handlers register more. A search of a few dozen entries beats hashing here.
    std::vector<std::pair<EventID, std::unique_ptr<Tables>>> events;
    int posting = 0; ///< Posts under way, nested in each other's handlers.
    std::vector<Listeners> retired; ///< Replaced while a post was under way; freed when the outermost one ends.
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
