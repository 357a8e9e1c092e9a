#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lake {

// All text is UTF-8. A byte that belongs to no character reads as U+FFFD and counts as one character.

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
std::string EncodeUtf8(char32_t character);
bool IsValidUtf8(std::string_view text);

/// The number of characters.
size_t Utf8Length(std::string_view text);

/// Up to `count` characters from character `first` on; empty past the end.
std::string Utf8Substring(std::string_view text, size_t first, size_t count = std::string::npos);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Character classes, in any script.

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);

}  // namespace lake
