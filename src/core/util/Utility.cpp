/*
 * Supplies the shared helpers for log lines, clamped sums and flight geometry. The log helpers
 * turn the speaker's type into a short name through NameOf, and a null speaker is shown as
 * "assert". The geometry helpers only compute values and keep no state.
 */
#include "core/util/Utility.h"

#include <climits>
#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "platform/base/Diagnostics.h"
#include "platform/base/Log.h"

namespace lake::Utility {
namespace {

std::string ShortTypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it has to go back through free. A failed
    // demangling gives null, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // "lake::Button" becomes "Button"; without a colon rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::string NameOf(Source source) {
    return source.type ? ShortTypeName(*source.type) : "assert";
}

}  // namespace

bool myassert(bool condition, Source objFrom, std::string_view msg) {
    if (condition) return true;
    const std::string name = NameOf(objFrom);
    LogInfo(fmt::format("<color=red>[ {} ]: </color> {}", name, msg));
    ReportAssert(fmt::format("{}: {}", name, msg));
    return false;
}

void LogMessage(Source objFrom, std::string_view msg) {
    LogInfo(fmt::format("<color=green>[{}]: </color> {}", NameOf(objFrom), msg));
}

void GetElapsedTime(std::chrono::steady_clock::time_point befor, std::string_view label) {
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - befor;
    LogInfo(fmt::format("TIME STAMP \"{}\" = {}", label, elapsed.count()));
}

int SaturatingAdd(int value, long long delta) {
    // The sum is made in long long, so INT_MAX plus 1 is clamped instead of overflowing an int.
    return static_cast<int>(std::clamp<long long>(value + delta, INT_MIN, INT_MAX));
}

Vec2 MoveVector(Vec2 from, Vec2 to, float frameDelta) {
    // From 0 to 10 in steps of 3 it passes 3, 6 and 9, then lands on 10.
    return frameDelta > glm::distance(from, to) ? to : from + Normalized(to - from) * frameDelta;
}

BezierPath BuildFlyCurve(Vec2 startPoint, Vec2 endPoint, float curveAngle, float curveProcentsFromLength,
                         float centerPointDivider) {
    const Vec2 way = endPoint - startPoint;
    // For a flight of 100 along x, a divider of 2, a quarter turn left and 0.3, the control point
    // is (50, 30). It serves as both inner points of the cubic, so the path peaks at 22.5.
    const Vec2 control = startPoint + way / centerPointDivider + Rotated(way, curveAngle) * curveProcentsFromLength;
    return {startPoint, control, control, endPoint};
}

}  // namespace lake::Utility
