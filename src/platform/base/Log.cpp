#include "platform/base/Log.h"

#include <array>
#include <utility>

#include <fmt/format.h>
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
constexpr std::array<std::pair<char, std::string_view>, 3> kNamedEscapes{{{'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}}};
/// The lead byte of U+0080 to U+00BF, of which those up to U+009F are controls that some terminals obey.
constexpr unsigned char kLatinSupplementLead = 0xc2;
constexpr unsigned char kLastLatinControl = 0x9f;

/// Moves one character of the message's own text to what is shown, as an escape when it is a control.
void AppendEscaped(std::string& shown, std::string_view& message) {
    const auto byte = static_cast<unsigned char>(message.front());
    const auto second = message.size() > 1 ? static_cast<unsigned char>(message[1]) : 0;
    if (byte == kLatinSupplementLead && second >= 0x80 && second <= kLastLatinControl) {
        shown += fmt::format("\\u{:04x}", second);
        message.remove_prefix(2);
        return;
    }
    message.remove_prefix(1);
    for (const auto& [control, escape] : kNamedEscapes) {
        if (byte == static_cast<unsigned char>(control)) {
            shown += escape;
            return;
        }
    }
    if (byte < 0x20 || byte == 0x7f) {
        shown += fmt::format("\\x{:02x}", byte);
    } else {
        shown += static_cast<char>(byte);
    }
}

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
            AppendEscaped(shown, message);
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
