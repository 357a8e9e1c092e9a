#pragma once

#include "platform/services/WallClock.h"

namespace lake {

/// Calls the player back while the game is in the background: a day later, when the coin generator is full and when
/// a tournament ends, but never at night.
class LocalNotificationsController {
public:
    LocalNotificationsController();

    /// A loss schedules the notifications anew, and a regain cancels them.
    void OnFocus(bool hasFocus);

    /// Moves a time whose local hour lies in the night to eleven in the morning, keeping its minutes.
    static WallTime GetComfortableTime(WallTime fireTime, int localHour);

private:
    [[nodiscard]] static bool IsEnabled();
    static void SetReturnNotification();
    static void SetGeneratorCoinsNotification();
    static void SetTournamentNotifications();
    static void Send(int textId, double secondsFromNow);
};

}  // namespace lake
