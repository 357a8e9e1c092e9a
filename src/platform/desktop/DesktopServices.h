#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/Services.h"

namespace lake {

class ManualClock;

struct DesktopOptions {
    /// Empty for the user's own data folder. It is made if need be.
    std::string dataFolder;
    /// Such as "de"; empty for the system's language.
    std::string language;
    /// Every request fails, as it does without a network.
    bool offline = false;
    /// The wall clock is a `ManualClock`.
    bool manualClock = false;
    /// Leaves the desktop alone: links go to a `QuietUrlOpener`, notifications are only scheduled, nothing buzzes,
    /// the clipboard is a `QuietClipboard`, and the system's locale is not read.
    bool quiet = false;
    /// Makes a new device id repeatable.
    std::optional<uint64_t> seed;
};

struct DesktopServices {
    /// Null after an error.
    std::unique_ptr<Services> services;
    /// The wall clock of `services`, if a manual one was asked for.
    ManualClock* manualClock = nullptr;
    /// A sentence for the player: the data folder cannot be written, or another copy of the game is using it.
    std::string error;
};

DesktopServices MakeDesktopServices(const DesktopOptions& options);

}  // namespace lake
