#include "platform/base/Diagnostics.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"

namespace lake {

namespace {

/// Nobody collects them in a player's game, so the lists must not grow for ever.
constexpr std::size_t kMaxKept = 1000;

Problems& Noted() {
    static Problems problems;
    return problems;
}

}  // namespace

void ReportAssert(std::string message) {
    if (Noted().asserts.size() < kMaxKept) Noted().asserts.push_back(std::move(message));
}

void ReportMissing(std::string what) {
    std::vector<std::string>& missing = Noted().missing;
    if (missing.size() >= kMaxKept || std::ranges::find(missing, what) != missing.end()) return;
    LogWarning("Missing or malformed: " + what);
    missing.push_back(std::move(what));
}

Problems TakeProblems() {
    return std::exchange(Noted(), {});
}

}  // namespace lake
