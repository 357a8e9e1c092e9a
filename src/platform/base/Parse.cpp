/*
 * Turns authored text into flags, numbers, vectors and colours. Numbers go through one strict
 * from_chars wrapper; Vec2 and Insets use the header's list reader, which splits the text with
 * SplitWords and calls back into Parse for each word. Results are built in locals and assigned
 * last, which keeps `out` untouched on failure.
 */
#include "platform/base/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace lake {

namespace {

template <class T, class... Options>
bool ParseWhole(std::string_view text, T& out, Options... options) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, options...);
    // Stopping short of the end means trailing text, so "12px" is refused rather than read as 12.
    if (error != std::errc() || stop != end) return false;
    out = value;
    return true;
}

template <class T>
bool ParseFinite(std::string_view text, T& out) {
    T value = 0;
    // from_chars accepts "inf" and "nan", which are not wanted as authored values.
    if (!ParseWhole(text, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

/// Exactly `count` numbers, or one that stands for all of them.
std::optional<std::vector<float>> ParseNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    if (!Parse(text, numbers)) return std::nullopt;
    // For a count of 4, "3" gives 3 3 3 3, while "3 4" is refused.
    if (numbers.size() == 1) return std::vector(count, numbers.front());
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

}  // namespace

bool Parse(std::string_view text, bool& out) {
    if (text != "true" && text != "false") return false;
    out = text == "true";
    return true;
}

bool Parse(std::string_view text, int& out) {
    return ParseWhole(text, out);
}

bool Parse(std::string_view text, float& out) {
    return ParseFinite(text, out);
}

bool Parse(std::string_view text, double& out) {
    return ParseFinite(text, out);
}

bool Parse(std::string_view text, std::string& out) {
    out = text;
    return true;
}

bool Parse(std::string_view text, Vec2& out) {
    const auto numbers = ParseNumbers(text, 2);
    if (numbers) out = {(*numbers)[0], (*numbers)[1]};
    return numbers.has_value();
}

bool Parse(std::string_view text, Insets& out) {
    const auto numbers = ParseNumbers(text, 4);
    if (numbers) out = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    return numbers.has_value();
}

bool Parse(std::string_view text, Color& out) {
    std::uint32_t rgba = 0;
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !ParseWhole(text.substr(1), rgba, 16)) return false;
    // Six digits carry no alpha, so an opaque one is appended: "#ff0000" becomes 0xff0000ff.
    if (text.size() == 7) rgba = (rgba << 8U) | 0xffU;
    const auto part = [rgba](unsigned shift) { return static_cast<float>((rgba >> shift) & 0xffU) / 255; };
    out = {part(24), part(16), part(8), part(0)};
    return true;
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // After the last word `end` is npos; the length then reaches past the text and substr cuts
        // it there, and the next search finds nothing and ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    // Compares the letters directly, so the locale has no say and the bytes of UTF-8 characters
    // pass unchanged.
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace lake
