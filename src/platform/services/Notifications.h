#pragma once

#include <string>
#include <vector>

#include "platform/services/WallClock.h"

namespace lake {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 1, silent, to 4, urgent.
    int importance = 3;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    WallTime fireTime = 0;
};

/// Reminders that the device shows while the player is elsewhere.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// One on a channel that was never registered is shown with the default importance.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;

    /// Those still to be shown, in the order in which they were scheduled.
    virtual std::vector<Notification> Scheduled() const = 0;
};

}  // namespace lake
