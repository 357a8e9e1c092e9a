#pragma once

#include <memory>

#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Social.h"
#include "platform/services/Store.h"
#include "platform/services/WallClock.h"

namespace lake {

/// Everything that the game asks of the device and the world beyond it. All of it is used from the main thread. A
/// service may lean on those declared before it, which outlive it.
struct Services {
    std::unique_ptr<Store> store;
    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<Http> http;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Social> social;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<AdNetworks> ads;
    DeviceInfo device;

    /// Runs the callbacks of everything that has finished. Called at the start of each frame.
    void Poll() {
        http->Poll();
        social->Poll();
        remoteConfig->Poll();
        ads->Poll();
    }
};

}  // namespace lake
