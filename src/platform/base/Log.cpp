#include "platform/base/Log.h"

#include <array>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace lake {
namespace {

constexpr std::string_view kEndColour = "</color>";
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kColours{{
    {"<color=red>", "\x1b[31m"},
    {"<color=green>", "\x1b[32m"},
}};
constexpr std::string_view kTerminalPlain = "\x1b[39m";

void Write(spdlog::level::level_enum level, std::string_view message) {
    static const auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    // Where the levels show in colour, so do the marked words.
    static const bool inColour = sink->should_color();
    static spdlog::logger logger = [] {
        spdlog::logger made("", sink);
        made.set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    logger.log(level, ShowLogMarks(message, inColour));
}

}  // namespace

void LogInfo(std::string_view message) {
    Write(spdlog::level::info, message);
}

void LogWarning(std::string_view message) {
    Write(spdlog::level::warn, message);
}

void LogError(std::string_view message) {
    Write(spdlog::level::err, message);
}

std::string ShowLogMarks(std::string_view message, bool inColour) {
    std::string shown;
    shown.reserve(message.size());
    bool isColoured = false;
    while (!message.empty()) {
        std::string_view mark;
        std::string_view colour;
        if (message.starts_with(kEndColour)) {
            mark = kEndColour;
            colour = kTerminalPlain;
        }
        for (const auto& [name, code] : kColours) {
            if (message.starts_with(name)) std::tie(mark, colour) = std::pair(name, code);
        }
        if (mark.empty()) {
            shown += message.front();
            message.remove_prefix(1);
            continue;
        }
        if (inColour) shown += colour;
        isColoured = colour != kTerminalPlain;
        message.remove_prefix(mark.size());
    }
    // A mark left open would colour the lines after it.
    if (inColour && isColoured) shown += kTerminalPlain;
    return shown;
}

}  // namespace lake
