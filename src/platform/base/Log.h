#pragma once

#include <string>
#include <string_view>

namespace lake {

// The log goes to standard error, one line a call. Any thread may write to it.

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// The game's lines mark their sources up as rich text, "<color=green>[Source]: </color>". A terminal shows those
/// words in colour; anywhere else the marks are left out.
std::string ShowLogMarks(std::string_view message, bool inColour);

}  // namespace lake
