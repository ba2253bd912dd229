#pragma once

#include "engine/device/Notifications.h"

#include <vector>

namespace liftora {

/// Keeps the schedule in "notifications.json" in the data folder, where a phone would hand it to the system. Nothing
/// delivers the reminders.
class FileNotifications final : public engine::Notifications {
public:
    /// An empty folder keeps the schedule in memory.
    explicit FileNotifications(const std::string& folder);

    void RegisterChannel(const engine::NotificationChannel& channel) override;
    int Schedule(const std::vector<engine::Notification>& notifications) override;
    void CancelAll() override;

private:
    void Write() const;

    std::string path;
    std::vector<engine::NotificationChannel> channels;
    std::vector<engine::Notification> scheduled;
};

} // namespace liftora
