#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/DesktopServices.h"
#include "platform/services/Device.h"
#include "platform/services/Store.h"

namespace lake {

/// The id is random, made at the first start and kept in the store.
DeviceInfo ReadDeviceInfo(Store& store, const DesktopOptions& options);

/// Rumbles the first device that can, if there is one.
std::unique_ptr<Haptics> MakeSdlHaptics();
std::unique_ptr<UrlOpener> MakeSdlUrlOpener();
std::unique_ptr<Clipboard> MakeSdlClipboard();
std::unique_ptr<DataFolder> MakeDataFolder(std::string path);

/// Counts the ticks instead.
class QuietHaptics final : public Haptics {
public:
    void SelectionTick() override { ++Ticks; }

    int Ticks = 0;
};

/// Lists the links instead.
class QuietUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override;

    std::vector<std::string> Opened;
};

/// Keeps the last text instead.
class QuietClipboard final : public Clipboard {
public:
    void Copy(const std::string& text) override { Copied = text; }

    std::string Copied;
};

}  // namespace lake
