/*
 * Puts together the set of services for a desktop run, as the options ask. The store is opened
 * first, because the device info, the clock and the remote config are built on it, and a failure
 * there ends the work with just an error. The clock follows, as the journal and the notifications
 * need it.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/Paths.h"
#include "platform/desktop/services/Clocks.h"
#include "platform/desktop/services/CurlHttp.h"
#include "platform/desktop/services/DesktopDevice.h"
#include "platform/desktop/services/DesktopNotifications.h"
#include "platform/desktop/services/EventJournal.h"
#include "platform/desktop/services/FileRemoteConfig.h"
#include "platform/desktop/services/SqliteStore.h"
#include "platform/desktop/services/StandInAds.h"

namespace lake {

DesktopServices MakeDesktopServices(const DesktopOptions& options) {
    const std::string folder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    OpenedStore opened = OpenSqliteStore(folder);
    if (!opened.store) return {.error = opened.error};

    DesktopServices made{.services = std::make_unique<Services>()};
    // The services live on the heap, so this reference stays good when `made` is moved.
    Services& services = *made.services;
    services.store = std::move(opened.store);
    services.dataFolder = MakeDataFolder(folder);
    services.device = ReadDeviceInfo(*services.store, options);

    if (options.manualClock) {
        auto clock = std::make_unique<ManualClock>(*services.store);
        // Taken before the move, which leaves `clock` null. `services` owns the clock, so this
        // pointer must not be used after it is gone.
        made.manualClock = clock.get();
        services.clock = std::move(clock);
    } else {
        services.clock = std::make_unique<BootClock>(*services.store);
    }

    // One journal serves both analytics and social.
    const auto journal = std::make_shared<EventJournal>(folder, *services.clock);
    services.analytics = MakeJournalAnalytics(journal);
    services.social = MakeJournalSocial(journal);
    // `offline` and `quiet` are independent: a quiet run still uses the network unless told
    // otherwise.
    services.http = options.offline ? MakeOfflineHttp() : MakeCurlHttp();
    services.remoteConfig = std::make_unique<FileRemoteConfig>(folder, *services.store);
    services.ads = std::make_unique<StandInAds>();

    if (options.quiet) {
        // The same class as below, but without a function to show the notifications.
        services.notifications = std::make_unique<DesktopNotifications>(*services.clock, nullptr);
        services.haptics = std::make_unique<QuietHaptics>();
        services.urls = std::make_unique<QuietUrlOpener>();
        services.clipboard = std::make_unique<QuietClipboard>();
    } else {
        services.notifications = std::make_unique<DesktopNotifications>(*services.clock, NotifySend);
        services.haptics = MakeSdlHaptics();
        services.urls = MakeSdlUrlOpener();
        services.clipboard = MakeSdlClipboard();
    }
    return made;
}

}  // namespace lake
