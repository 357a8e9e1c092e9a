#pragma once

#include <string>
#include <vector>

namespace lake {

/// What went wrong without stopping the game. The driver and the tests collect it.
struct Problems {
    std::vector<std::string> asserts;
    std::vector<std::string> missing;
};

/// Notes a failed soft assertion; the caller writes its own log line.
void ReportAssert(std::string message);
/// Logs and notes something that was asked for and is absent or malformed, as in `sprite "ui/panel"`.
void ReportMissing(std::string what);
/// Everything noted since the last call.
Problems TakeProblems();

}  // namespace lake
