#pragma once

#include <string>
#include <string_view>

namespace lake {

// The log goes to standard error, one line a call. Any thread may write to it.

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// The game's lines mark their sources up as rich text, "<color=green>[Source]: </color>". A terminal shows those
/// words in colour; anywhere else the marks are left out. The message's own control characters are written as
/// escapes such as "\n" and "\x1b", since text from outside must neither steer the terminal nor start a line.
std::string ShowLogMarks(std::string_view message, bool inColour);

}  // namespace lake
