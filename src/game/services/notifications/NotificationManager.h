#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

namespace liftora {

struct NotiData {
    std::string content; ///< The notification's title.
};

/// Reminds the player to come back: leaving the game schedules a series of notifications, and returning cancels them.
/// It lives for the whole run.
class NotificationManager : public Component {
public:
    static constexpr int SUM_OFFDAY = 20; ///< Notifications after the first.
    static inline Ref<NotificationManager> instance;

    // Neither may be empty.
    std::vector<NotiData> arNoticeOffLine1Day;
    std::vector<NotiData> arNoticeOffLine3Day;

    /// Replaces the schedule with days 1 and 3 to 22 from now.
    void SetTextNotification();
    void SendNotificationOfflineDay(int day, const std::string& content) { Send(content, TimeSpan::FromDays(day)); }
    void SendNotification(const std::string& content, int timeSec) { Send(content, TimeSpan::FromSeconds(timeSec)); }
    /// The reminders promise no amount.
    static double GetMoneyOffline(int /*timeOffline*/) { return 0; }

    /// Of the notification that was scheduled last.
    int Identifier() const { return identifier; }

private:
    void Awake() override;
    void Start() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override { SetTextNotification(); }
    void Send(const std::string& content, TimeSpan fromNow);

    int identifier = 0;
};

/// The texts for a device that schedules its reminders by itself.
class NotificationManagerIOS : public Component {
public:
    static constexpr int SUM_OFFDAY = NotificationManager::SUM_OFFDAY;

    std::vector<NotiData> arNoticeOffLine1Day;
    std::vector<NotiData> arNoticeOffLine3Day;
};

} // namespace liftora
