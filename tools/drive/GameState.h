#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/Math.h"

// Where the running game stands, as a player would tell it.
namespace lake {

/// "loading", "menu" or "level".
std::string ScreenName();
/// The type names of the open dialogs, oldest first.
std::vector<std::string> OpenDialogs();
/// Where to tap, in the world, on the object that a tutorial is waiting for.
std::optional<Vec2> HandPoint();

/// The answer to the `state` command (docs/driver.md). It takes the problems noted since the last time.
Json GameState();

}  // namespace lake
