/*
 * Keeps the reminders in memory and, when there is a folder, mirrors them to a JSON file. Schedule
 * and CancelAll change the list and then call Write, which replaces the whole file from memory.
 * Nothing here reads the file back, so each run starts with an empty schedule.
 */
#include "providers/notifications/FileNotifications.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <nlohmann/json.hpp>

namespace liftora {

using namespace engine;

namespace {

Json ToJson(const Notification& notification, int id)
{
    // Channels from 0 to 1 become 0 to 255, rounded to the nearest: 0.5 gives 127.5 and so 128.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    const Color accent = notification.accent;
    return {{"id", id}, {"channel", notification.channel}, {"title", notification.title}, {"body", notification.body},
        {"smallIcon", notification.smallIcon}, {"largeIcon", notification.largeIcon},
        {"accent", {byte(accent.r), byte(accent.g), byte(accent.b), byte(accent.a)}},
        {"fireTime", notification.fireTime.ToIso()}};
}

} // namespace

FileNotifications::FileNotifications(const std::string& folder)
    : path(folder.empty() ? "" : folder + "/notifications.json")
{
}

void FileNotifications::RegisterChannel(const NotificationChannel& channel)
{
    // Registering an id again replaces the earlier channel. The file shows the change at the next
    // Schedule or CancelAll.
    std::erase_if(channels, [&channel](const NotificationChannel& known) { return known.id == channel.id; });
    channels.push_back(channel);
}

int FileNotifications::Schedule(const std::vector<Notification>& notifications)
{
    scheduled.insert(scheduled.end(), notifications.begin(), notifications.end());
    Write();
    // The total is also the id of the newest reminder: two added to three give 5.
    return int(scheduled.size());
}

void FileNotifications::CancelAll()
{
    scheduled.clear();
    Write();
}

void FileNotifications::Write() const
{
    if (path.empty())
        return;
    Json document{{"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const NotificationChannel& channel : channels) {
        document["channels"].push_back({{"id", channel.id}, {"name", channel.name},
            {"description", channel.description}, {"importance", channel.importance}});
    }
    // Ids are positions counted from 1. They stay the same from one write to the next, because the
    // list only grows at its end until CancelAll empties it.
    int id = 0;
    for (const Notification& notification : scheduled)
        document["scheduled"].push_back(ToJson(notification, ++id));
    if (!ReplaceFile(path, WriteJson(document)))
        Log::Error("Cannot write {}", path);
}

} // namespace liftora
