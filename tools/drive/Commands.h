#pragma once

#include <string_view>

#include "platform/base/Json.h"

namespace lake {

class Driver;

/// Carries out one line of the `drive` protocol (docs/driver.md) and gives its answer. `quit` only answers: the
/// caller ends the run.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace lake
