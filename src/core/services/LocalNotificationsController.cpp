/*
 * Schedules reminders when the game loses focus and withdraws them when it comes back. OnFocus
 * drives it: the three setters each decide whether their reminder applies and pass a text id and a
 * delay in seconds to Send, which turns the delay into a wall-clock time outside the night. The
 * class holds no state; each call reads the settings, the profile and the tournaments afresh.
 */
#include "core/services/LocalNotificationsController.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "core/services/AnalyticsRealization.h"
#include "live/tournament/TournamentController.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace lake {
namespace {

constexpr const char* kChannelId = "channel_id";

constexpr int kTitleText = -1;
constexpr int kFirstReturnText = 600;
constexpr int kFirstGeneratorText = 606;
constexpr int kTournamentText = 612;
// Each set of wordings takes six consecutive ids, 600 to 605 and 606 to 611. The sets adjoin each
// other and the tournament text at 612, so a larger set needs new ids.
constexpr int kWordings = 6;

constexpr double kReturnDelay = 23 * 3600;
constexpr int kFirstDayHour = 10;
constexpr int kLastDayHour = 22;
constexpr int kMorningHour = 11;

Notifications& Service() {
    return *Engine::GetServices().notifications;
}

int DrawWording(int firstText) {
    return firstText + Random::Cosmetic().Range(0, kWordings);
}

}  // namespace

// Reminders left from an earlier run are cancelled here, since the player is already back.
LocalNotificationsController::LocalNotificationsController() {
    if (!IsEnabled()) return;
    Service().RegisterChannel({.id = kChannelId, .name = "Default Channel", .description = "Generic notifications"});
    AnalyticsRealization::EnablePushMessages();
    Service().CancelAll();
}

bool LocalNotificationsController::IsEnabled() {
    // Players still on the first level get no reminders, even with the setting on.
    return Settings().EnableNotifications && Profile().CurrentLevelId > 1;
}

void LocalNotificationsController::OnFocus(bool hasFocus) {
    if (!IsEnabled()) return;
    // Cancelling comes first on a loss of focus too, so repeated losses do not pile up duplicates.
    Service().CancelAll();
    if (hasFocus) return;
    SetReturnNotification();
    SetGeneratorCoinsNotification();
    SetTournamentNotifications();
}

void LocalNotificationsController::SetReturnNotification() {
    // Leaving at 9:30 gives 8:30 the next morning, which Send then moves to 11:30.
    Send(DrawWording(kFirstReturnText), kReturnDelay);
}

void LocalNotificationsController::SetGeneratorCoinsNotification() {
    const GeneratorCoinsInfo& generator = Profile().GetGeneratorCoinsInfo();
    // Applies only while _wasGenerated is set and _coinsGenerated is not; the remaining active
    // time becomes the delay.
    if (generator._wasGenerated && !generator._coinsGenerated) {
        Send(DrawWording(kFirstGeneratorText), generator._remainingActiveTime);
    }
}

void LocalNotificationsController::SetTournamentNotifications() {
    if (!TournamentController::IsEnable()) return;
    for (const auto& tournament : Tournaments()->ActiveTournament()) {
        // A tournament in which the player has no score yet gets no reminder. Each other running
        // one gets its own, all with the same text.
        if (tournament->IsRunning() && tournament->GetMainTournamentData().scores > 0) {
            Send(kTournamentText, tournament->WholeSecondsLeft());
        }
    }
}

void LocalNotificationsController::Send(int textId, double secondsFromNow) {
    WallClock& clock = *Engine::GetServices().clock;
    // The cast follows the multiplication, so fractions of a second are not cut off before the
    // conversion to clock units.
    const WallTime fireTime = clock.Now() + static_cast<WallTime>(secondsFromNow * kWallSecond);
    const Notification notification{.channelId = kChannelId,
                                    .title = GameText(kTitleText),
                                    .text = GameText(textId),
                                    .smallIcon = "small_icon",
                                    .largeIcon = "large_icon",
                                    .fireTime = GetComfortableTime(fireTime, clock.LocalHour(fireTime))};
    Service().Schedule(notification);
    LogInfo(fmt::format("Notifications[Title:{} Message:{}]", notification.title, notification.text));
}

WallTime LocalNotificationsController::GetComfortableTime(WallTime fireTime, int localHour) {
    // Both ends are included, so 22:59 still counts as day.
    if (localHour >= kFirstDayHour && localHour <= kLastDayHour) return fireTime;
    // Adding 24 keeps the remainder from going negative. Hour 23 gives 12 hours, to eleven the
    // next day; hour 3 gives 8 hours, to eleven the same day. Only whole hours are added, so the
    // minutes stay.
    return fireTime + (kMorningHour - localHour + 24) % 24 * kWallHour;
}

}  // namespace lake
