#pragma once

#include <string>
#include <vector>

#include "drive/Driver.h"

namespace lake {

/// What a tour has seen.
struct TourReport {
    int screens = 0;
    /// Texts that overflow, whatever was asserted or missing, and dialogs that were never reached.
    std::vector<std::string> faults;
};

/// Visits every screen and dialog in the language and at the size of `options`, whose data folder must be empty.
/// With a `pictureFolder` it saves a screenshot of each there.
TourReport TourScreens(const DriverOptions& options, const std::string& pictureFolder);

}  // namespace lake
