#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lake {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file in one step: after a failure, the earlier one is still whole.
bool WriteFile(const std::string& path, std::string_view bytes);

}  // namespace lake
