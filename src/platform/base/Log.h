#pragma once

#include <string_view>

namespace lake {

// The log goes to standard error, one line a call. Any thread may write to it.

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace lake
