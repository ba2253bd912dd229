#pragma once

#include "engine/core/Math.h"
#include "engine/storage/DateTime.h"

#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; ///< 3 is the device's default.
};

struct Notification {
    std::string channel;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    Color accent;
    DateTime fireTime; ///< Local.
};

/// The device's local notifications. A schedule outlives the run. Main thread only.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Gives the last one's identifier.
    virtual int Schedule(const std::vector<Notification>& notifications) = 0;
    virtual void CancelAll() = 0;
};

} // namespace engine
