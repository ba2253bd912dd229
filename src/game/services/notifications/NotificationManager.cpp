/*
 * Keeps reminders pending while the player is away and clears them on return. Start registers the
 * channel and cancels what is still pending, gaining the focus or resuming cancels again, and
 * pausing or quitting schedules a fresh series with texts picked at random.
 */
#include "game/services/notifications/NotificationManager.h"

#include "engine/device/Notifications.h"
#include "game/framework/util/Singleton.h"

namespace liftora {
namespace {

constexpr const char* ChannelId = "default_channel";

Notification Reminder(const std::string& content, TimeSpan fromNow)
{
    return {.channel = ChannelId,
        .title = content,
        .smallIcon = "icon_small",
        .largeIcon = "icon_big",
        .accent = Color::Hex(0x00a2ff),
        .fireTime = Clock::Now() + fromNow};
}

} // namespace

void NotificationManager::Awake()
{
    KeepFirst(instance, *this);
}

void NotificationManager::Start()
{
    const NotificationChannel defaultNotiChannel{ChannelId, "Default Channel", "For Generic Notifications"};
    // Comes before any scheduling here, because every notification that Reminder builds names this
    // channel.
    Service<Notifications>().RegisterChannel(defaultNotiChannel);
    Service<Notifications>().CancelAll();
}

void NotificationManager::OnFocus(bool focused)
{
    if (focused)
        Service<Notifications>().CancelAll();
}

void NotificationManager::OnPause(bool paused)
{
    // A window can come back without taking the focus.
    if (paused)
        SetTextNotification();
    else
        OnFocus(true);
}

void NotificationManager::SetTextNotification()
{
    constexpr int FirstLaterDay = 3;
    // Without this, a pause followed by quitting would schedule the series twice.
    Service<Notifications>().CancelAll();
    std::vector series{Reminder(Random::Pick(arNoticeOffLine1Day).content, TimeSpan::FromDays(1))};
    // The last of the 20 falls on day 3 + 19 = 22. Each draws its own text, so texts can repeat.
    for (int k = 0; k < SUM_OFFDAY; ++k)
        series.push_back(Reminder(Random::Pick(arNoticeOffLine3Day).content, TimeSpan::FromDays(FirstLaterDay + k)));
    identifier = Service<Notifications>().Schedule(series);
}

void NotificationManager::Send(const std::string& content, TimeSpan fromNow)
{
    // Adds to what is pending without cancelling it; the next return to the game cancels this one
    // too.
    identifier = Service<Notifications>().Schedule({Reminder(content, fromNow)});
}

} // namespace liftora
