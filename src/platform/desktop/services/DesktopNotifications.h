#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Notifications.h"

namespace lake {

/// Keeps the schedule, and shows what falls due while the game still runs. No frame runs in the background, so a
/// thread of its own sleeps until then.
class DesktopNotifications final : public Notifications {
public:
    /// Runs on that thread.
    using Show = std::function<void(const Notification& notification, int importance)>;

    /// With an empty `show`, notifications stay scheduled until they are cancelled.
    DesktopNotifications(WallClock& clock, Show show);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    std::vector<Notification> Scheduled() const override;

private:
    struct Entry {
        Notification notification;
        int importance = 0;
        /// On the one standard clock that goes on while the machine sleeps.
        std::chrono::system_clock::time_point due;
    };

    void ShowWhenDue(const std::stop_token& stop);

    WallClock& _clock;
    Show _show;
    std::map<std::string, NotificationChannel> _channels;

    mutable std::mutex _mutex;
    std::condition_variable_any _wake;
    std::vector<Entry> _entries;
    bool _added = false;
    std::jthread _waiter;
};

/// Shows a notification through notify-send, if that is installed.
void NotifySend(const Notification& notification, int importance);

}  // namespace lake
