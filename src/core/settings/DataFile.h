#pragma once

#include <string_view>

#include "platform/base/Json.h"

namespace lake {

/// The JSON file at a path under content/, as in "data/game_settings.json". Null, and reported, when it is missing
/// or malformed.
Json LoadDataFile(std::string_view path);

}  // namespace lake
