#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Json.h"

namespace lake {

/// The JSON file at a path under content/, as in "data/game_settings.json". Null, and reported, when it is missing
/// or malformed.
Json LoadDataFile(std::string_view path);

/// The number that follows the first underscore of an entry's name: 3 for "location_3".
std::optional<int> NumberInName(std::string_view name);

}  // namespace lake
