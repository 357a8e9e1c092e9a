/*
 * Turns counts, times and user text into display strings, and parses typed numbers back. The unit
 * names of the time functions come from GameText. Composite formatting goes through
 * StringFormatList, whose arguments are already strings, of the kind the FormatPart overloads
 * produce. Parsing never throws on bad input: ParseNumber does the work and ParseInt narrows its
 * result, both giving an empty optional for text they refuse. The functions share no state.
 */
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/util/Utility.h"
#include "platform/base/Utf8.h"

namespace lake::Utility {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Keys handed to GameText for the unit names.
constexpr int kDaysText = 50;
constexpr int kHoursText = 51;
constexpr int kMinutesText = 52;
constexpr int kSecondsText = 53;

bool IsAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

/// The whole text as an unsigned number.
std::optional<std::size_t> ParseIndex(std::string_view text) {
    std::size_t index = 0;
    // from_chars takes neither a sign nor leading blanks, so "-1", " 0" and an empty text give no
    // index. The end check also refuses trailing characters, as in "1x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return index;
}

// Replaces {index} items by the parts, and gives nothing if the format is malformed. With the
// parts "a" and "b", "{1}-{0}" becomes "b-a" and "{{0}}" becomes "{0}".
std::optional<std::string> TryFormat(std::string_view format, std::span<const std::string> parts) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (format.substr(at + 1).starts_with(character)) {
            // A doubled brace stands for one literal brace. The increment skips the second one,
            // which would otherwise be read as the start of an item.
            result += format[++at];
        } else {
            const std::size_t close = format.find('}', at);
            // Refuses a lone closing brace and an opening one that is never closed.
            if (character == '}' || close == std::string_view::npos) return std::nullopt;
            // The parts are texts already, so a number format after the index has nothing to act on.
            const std::string_view item = format.substr(at + 1, close - at - 1);
            const std::optional<std::size_t> index = ParseIndex(item.substr(0, item.find(':')));
            if (!index || *index >= parts.size()) return std::nullopt;
            result += parts[*index];
            // Continues after the closing brace. Text taken from a part is not scanned again, so
            // braces inside it stay as they are.
            at = close;
        }
    }
    return result;
}

}  // namespace

// Groups digits in threes from the right: 1234567 becomes "1.234.567".
std::string GetCountStringDividedByDot(int count) {
    std::string text = std::to_string(count);
    // Skipping the minus sign keeps a dot from following it directly: -123456 gives "-123.456",
    // not "-.123.456".
    const std::size_t firstDigit = count < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, ".");
    return text;
}

// Gives minutes and seconds below an hour, and puts unpadded hours before them from there on: 65
// is "01:05", 3725 is "1:02:05". Hours are not split into days, so 90000 is "25:00:00". Negative
// times count as zero.
std::string GetTimeStr(int timeSec) {
    const int time = std::max(timeSec, 0);
    const std::string withinHour = fmt::format("{:02}:{:02}", time % kHour / kMinute, time % kMinute);
    return time < kHour ? withinHour : fmt::format("{}:{}", time / kHour, withinHour);
}

// Shows just the largest unit, rounded down, from an hour upwards: 90000 seconds is 1 day. Shorter
// times fall through to the clock form.
std::string GetTimeShortEntry(int timeSec) {
    if (timeSec >= kDay) return std::to_string(timeSec / kDay) + GameText(kDaysText);
    if (timeSec >= kHour) return std::to_string(timeSec / kHour) + GameText(kHoursText);
    return GetTimeStr(timeSec);
}

std::string GetTime(int timeSec, int lenghtValue, bool shortValue) {
    const int time = std::max(timeSec, 0);
    std::string text;
    int count = 0;
    const auto append = [&](int value, int unitText) {
        // The first unit passes whatever the limit is, so a limit of zero or less still yields one
        // unit.
        if (count > 0 && count >= lenghtValue) return;
        if (count++ > 0) text += ' ';
        text += shortValue ? std::to_string(value) : fmt::format("{:02} ", value);
        text += GameText(unitText);
    };
    if (time >= kDay) append(time / kDay, kDaysText);
    if (time % kDay >= kHour) append(time % kDay / kHour, kHoursText);
    // Zero days and hours are left out, but minutes and seconds are offered even when zero. With a
    // limit of 2, 86405 seconds gives 1 day and 0 minutes, and the 5 seconds are dropped.
    append(time % kHour / kMinute, kMinutesText);
    append(time % kMinute, kSecondsText);
    return text;
}

std::string ReturnNoSpecialCharacters(std::string_view value) {
    // Decoding first lets a letter of several bytes be judged as one character rather than byte by
    // byte.
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, [](char32_t character) { return !IsLetterOrDigit(character); });
    return EncodeUtf8(characters);
}

// A carriage return before the line feed stays at the end of its line.
std::vector<std::string> SplitLines(std::string_view text) {
    return Split(text, '\n');
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece means an empty text gives one empty piece, and n separators give n +
    // 1 pieces. Neighbouring or trailing separators thus leave empty pieces.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string StringFormatList(std::string_view target, std::span<const std::string> parts) {
    const std::optional<std::string> result = TryFormat(target, parts);
    myassert(result.has_value());
    // A malformed format falls back to the target text, unformatted.
    return result.value_or(std::string(target));
}

std::string FormatPart(std::string_view part) {
    return std::string(part);
}
std::string FormatPart(char part) {
    return std::string(1, part);
}
std::string FormatPart(bool part) {
    return fmt::to_string(part);
}
std::string FormatPart(long long part) {
    return fmt::to_string(part);
}
std::string FormatPart(unsigned long long part) {
    return fmt::to_string(part);
}
// Kept apart from double so that 0.1f prints as "0.1"; widened to double first, it would show the
// float's rounding error.
std::string FormatPart(float part) {
    return fmt::to_string(part);
}
std::string FormatPart(double part) {
    return fmt::to_string(part);
}

std::optional<double> ParseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    // A character that is not blank exists here, so the text is not empty and front() and back()
    // below are valid.
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);

    // The sign may lead or trail: "-12" and "12-" both give -12. Just one sign is removed, so
    // "-5-" fails in the loop on the one that is left.
    const bool negative = text.front() == '-' || text.back() == '-';
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    } else if (text.back() == '-' || text.back() == '+') {
        text.remove_suffix(1);
    }

    std::string digits;
    for (const char character : text) {
        // Commas are skipped after the first digit and before the decimal point, without checking
        // the group size: "1,234.5" gives 1234.5, while ",5" and "1.5,0" are refused.
        const bool separatesThousands = character == ',' && !digits.empty() && digits.find('.') == std::string::npos;
        if (separatesThousands) continue;
        if (!IsAsciiDigit(character) && character != '.') return std::nullopt;
        digits += character;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses what the loop lets through but is no number: no digits at all, as after a lone "-",
    // or a second point, as in "1.2.3".
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> ParseInt(std::string_view text) {
    const std::optional<double> value = ParseNumber(text);
    // The range is checked before the cast, since converting a double that does not fit in an int
    // is undefined. "12.0" passes as 12; "12.5" does not.
    if (!value || *value != std::trunc(*value) || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace lake::Utility
