#pragma once

#include <string>

namespace lake {

/// What whoever starts the game may choose for this run.
struct GameOptions {
    /// A two-letter code such as "de"; empty takes the device's.
    std::string language;
    /// Empty takes the address in the build settings.
    std::string serverUrl;
};

}  // namespace lake
