#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

// Readers for authored values. Each leaves `out` alone and answers false when the text isn't such a value.
namespace lake {

bool Parse(std::string_view text, bool& out);
bool Parse(std::string_view text, int& out);
bool Parse(std::string_view text, float& out);
bool Parse(std::string_view text, double& out);
bool Parse(std::string_view text, std::string& out);
/// "x y", or one number for both.
bool Parse(std::string_view text, Vec2& out);
/// "left top right bottom", or one number for all.
bool Parse(std::string_view text, Insets& out);
/// "#rrggbb" or "#rrggbbaa".
bool Parse(std::string_view text, Color& out);

/// The pieces between separators, without the empty ones. They point into `text`.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
std::string ToLowerAscii(std::string_view text);

/// Values separated by blanks.
template <class T>
bool Parse(std::string_view text, std::vector<T>& out) {
    std::vector<T> values;
    for (const std::string_view word : SplitWords(text)) {
        if (!Parse(word, values.emplace_back())) return false;
    }
    out = std::move(values);
    return true;
}

template <class T>
bool Parse(std::string_view text, std::optional<T>& out) {
    T value{};
    if (!Parse(text, value)) return false;
    out = std::move(value);
    return true;
}

}  // namespace lake
