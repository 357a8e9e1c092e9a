/*
 * Holds scheduled notifications and hands each to the show function when it falls due. Schedule
 * adds an entry under the mutex and wakes the waiting thread, which the first call starts if there
 * is something to show with. That thread sleeps until the earliest entry is due, or until a new
 * one may be earlier. The thread is the last member, so it is stopped and joined before the state
 * it uses is destroyed.
 */
#include "platform/desktop/services/DesktopNotifications.h"

#include <algorithm>
#include <array>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lake {
namespace {

/// Keeps a wild fire time within what the system clock can count.
constexpr WallTime kLongestWait = 365 * 24 * kWallHour;

}  // namespace

DesktopNotifications::DesktopNotifications(WallClock& clock, Show show) : _clock(clock), _show(std::move(show)) {}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.id] = channel;
}

void DesktopNotifications::Schedule(const Notification& notification) {
    const WallTime now = _clock.Now();
    // The game's clock gives just the length of the wait, which is then added to the system clock.
    // With now at 1000, a fire time of 6000 waits 5000 ms, and one of 400 waits 0.
    const std::chrono::milliseconds wait(std::clamp(notification.fireTime, now, now + kLongestWait) - now);
    // An unregistered channel gets a default entry here, and so the default importance. The entry
    // carries the number along, so the thread need not read the channels, which the mutex does not
    // cover.
    const int importance = _channels[notification.channelId].importance;

    const std::lock_guard lock(_mutex);
    _entries.push_back({notification, importance, std::chrono::system_clock::now() + wait});
    _added = true;
    _wake.notify_one();
    if (_show && !_waiter.joinable())
        _waiter = std::jthread([this](const std::stop_token& stop) { ShowWhenDue(stop); });
}

void DesktopNotifications::CancelAll() {
    const std::lock_guard lock(_mutex);
    // The thread is not woken: it finds the entries gone at its next wake-up. A notification
    // already taken out for showing still appears.
    _entries.clear();
}

std::vector<Notification> DesktopNotifications::Scheduled() const {
    const std::lock_guard lock(_mutex);
    std::vector<Notification> notifications;
    for (const Entry& entry : _entries) notifications.push_back(entry.notification);
    return notifications;
}

void DesktopNotifications::ShowWhenDue(const std::stop_token& stop) {
    // Reading the flag also clears it, so each addition ends one wait, even if it came while the
    // lock was released.
    const auto added = [this] { return std::exchange(_added, false); };
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        const auto next = std::ranges::min_element(_entries, {}, &Entry::due);
        if (next == _entries.end()) {
            _wake.wait(lock, stop, added);
        } else if (const auto due = next->due; due > std::chrono::system_clock::now()) {
            _wake.wait_until(lock, stop, due, added);
        } else {
            // The entry is taken out before unlocking, because other calls may change the list
            // meanwhile. Showing without the lock keeps a slow show function from blocking them.
            const Entry entry = std::move(*next);
            _entries.erase(next);
            lock.unlock();
            _show(entry.notification, entry.importance);
            lock.lock();
        }
    }
}

void NotifySend(const Notification& notification, int importance) {
    // The default channel's importance counts as "normal"; anything below is "low", anything above
    // "critical".
    const int usual = NotificationChannel().importance;
    const char* urgency = importance < usual ? "low" : importance == usual ? "normal" : "critical";
    const char* title = notification.title.c_str();
    // The "--" ends the options, so a title that begins with a dash is still taken as text.
    const std::array<const char*, 9> arguments = {
        "notify-send", "--app-name", title, "--urgency", urgency, "--", title, notification.text.c_str(), nullptr};

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ) != 0)
        return;
    // Without a notification daemon it takes long to give up, which must not delay our own exit.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace lake
