/*
 * Turns UTF-8 bytes into code points and back with utf8proc, and builds counting, cutting, case
 * changes and character classes on that. Reading goes through `TakeCharacter` and writing through
 * the one-character `EncodeUtf8`. Both put U+FFFD in place of what is malformed, so broken input
 * still gives well-formed output.
 */
#include "platform/base/Utf8.h"

#include <array>

#include <utf8proc.h>

namespace lake {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

utf8proc_int32_t CodePoint(char32_t character) {
    return static_cast<utf8proc_int32_t>(character);
}

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                     static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // An error comes back as a negative length. Dropping a single byte then keeps the callers'
    // loops moving: the bytes C3 28 read as U+FFFD and "(".
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : kReplacement;
}

bool InCategories(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(CodePoint(character));
    // Relies on utf8proc numbering related categories in a row; both ends are included.
    return category >= first && category <= last;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // A character takes at least one byte, so the byte count is room enough.
    characters.reserve(text.size());
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += EncodeUtf8(character);
    return text;
}

std::string EncodeUtf8(char32_t character) {
    // Surrogates and values above U+10FFFF have no UTF-8 form.
    if (!utf8proc_codepoint_valid(CodePoint(character))) character = kReplacement;
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t length = utf8proc_encode_char(CodePoint(character), bytes.data());
    return {bytes.begin(), bytes.begin() + length};
}

bool IsValidUtf8(std::string_view text) {
    // A stray byte FF comes back as the three bytes of U+FFFD and so differs, while a U+FFFD
    // properly written in the text still passes.
    return EncodeUtf8(DecodeUtf8(text)) == text;
}

size_t Utf8Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

std::string Utf8Substring(std::string_view text, size_t first, size_t count) {
    const std::u32string characters = DecodeUtf8(text);
    // `substr` throws when `first` lies beyond the end, hence the check.
    return first < characters.size() ? EncodeUtf8(characters.substr(first, count)) : std::string();
}

// The result can have more characters than the text, so positions in one don't fit the other.
std::string ToUpper(std::string_view text) {
    std::string upper;
    for (const char32_t character : DecodeUtf8(text)) {
        // German spells the sharp s out in capitals.
        upper += character == U'ß' ? "SS" : EncodeUtf8(static_cast<char32_t>(utf8proc_toupper(CodePoint(character))));
    }
    return upper;
}

std::string ToLower(std::string_view text) {
    std::string lower;
    for (const char32_t character : DecodeUtf8(text)) {
        lower += EncodeUtf8(static_cast<char32_t>(utf8proc_tolower(CodePoint(character))));
    }
    return lower;
}

bool IsLetter(char32_t character) {
    return InCategories(character, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

bool IsDigit(char32_t character) {
    // Decimal digits only: a superscript two or a Roman numeral character is none.
    return utf8proc_category(CodePoint(character)) == UTF8PROC_CATEGORY_ND;
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

bool IsWhiteSpace(char32_t character) {
    // Tab to carriage return are control characters to Unicode, so the categories alone would miss
    // them.
    return (character >= U'\t' && character <= U'\r') ||
           InCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsControl(char32_t character) {
    return utf8proc_category(CodePoint(character)) == UTF8PROC_CATEGORY_CC;
}

}  // namespace lake
