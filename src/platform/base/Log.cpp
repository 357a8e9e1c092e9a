#include "platform/base/Log.h"

#include <array>
#include <cstdint>
#include <utility>

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <utf8proc.h>

namespace lake {
namespace {

constexpr std::string_view kEndColour = "</color>";
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kColours{{
    {"<color=red>", "\x1b[31m"},
    {"<color=green>", "\x1b[32m"},
}};
constexpr std::string_view kTerminalPlain = "\x1b[39m";
constexpr std::array<std::pair<char32_t, std::string_view>, 3> kNamedEscapes{
    {{U'\n', "\\n"}, {U'\r', "\\r"}, {U'\t', "\\t"}}};
constexpr char32_t kFirstPrintable = U' ';
constexpr char32_t kDelete = U'\x7f';
/// U+0080 to U+009F are controls too, which some terminals obey.
constexpr char32_t kLastControl = U'\x9f';

/// Moves one character of the message's own text to what is shown, as an escape when it is a control. A byte that
/// belongs to no character is escaped as well: a terminal that reads bytes rather than UTF-8 may take it for one.
void AppendEscaped(std::string& shown, std::string_view& message) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(message.data()),
                                                     static_cast<utf8proc_ssize_t>(message.size()), &codePoint);
    if (length <= 0) {
        shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(message.front()));
        message.remove_prefix(1);
        return;
    }
    const auto character = static_cast<char32_t>(codePoint);
    const std::string_view bytes = message.substr(0, static_cast<std::size_t>(length));
    message.remove_prefix(bytes.size());
    for (const auto& [control, escape] : kNamedEscapes) {
        if (character == control) {
            shown += escape;
            return;
        }
    }
    if (character < kFirstPrintable || character == kDelete) {
        shown += fmt::format("\\x{:02x}", static_cast<std::uint32_t>(character));
    } else if (character > kDelete && character <= kLastControl) {
        shown += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(character));
    } else {
        shown += bytes;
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
