/*
 * Holds a JSON tree as a variant of plain values and vectors, and leaves parsing and printing to
 * nlohmann::json. ParseJson checks the nesting, runs the library's parser and copies its tree into
 * ours through JsonCodec; ToText and ToPrettyText copy the tree back and dump it. Lookups that
 * miss return one shared static null, which is what lets reads be chained without checks.
 */
#include "platform/base/Json.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/LineIndex.h"

namespace lake {

using Document = nlohmann::ordered_json;

/// Converts between our values and the library's, so that only this file has to compile the library.
struct JsonCodec {
    static Json FromDocument(const Document& document) {
        if (document.is_boolean()) return document.get<bool>();
        // Must come before the integer test, which is also true for unsigned numbers:
        // 18446744073709551615 would wrap to -1 as an int64_t, so it is kept as a double of about
        // 1.8e19.
        if (document.is_number_unsigned() && document.get<uint64_t>() > INT64_MAX) return document.get<double>();
        if (document.is_number_integer()) return document.get<int64_t>();
        if (document.is_number_float()) return document.get<double>();
        if (document.is_string()) return document.get<std::string>();

        Json json;
        if (document.is_array()) {
            auto& items = json._value.emplace<std::vector<Json>>();
            for (const Document& item : document) items.push_back(FromDocument(item));
        } else if (document.is_object()) {
            auto& members = json._value.emplace<std::vector<Json::Member>>();
            for (const auto& member : document.items())
                members.emplace_back(member.key(), FromDocument(member.value()));
        }
        return json;
    }

    static Document ToDocument(const Json& json) {
        if (json.IsBool()) return json.AsBool();
        // IsNumber is true for whole numbers too, so they are taken first; otherwise 5 would be
        // written as 5.0.
        if (std::holds_alternative<int64_t>(json._value)) return json.AsInt64();
        if (json.IsNumber()) return json.AsDouble();
        if (json.IsString()) return json.AsString();
        if (json.IsNull()) return nullptr;

        // The kind is chosen before filling, so an empty array stays [] and an empty object {}.
        // Only one of the two loops finds anything, since Items and Members are empty for the
        // other kind.
        Document document = json.IsArray() ? Document::array() : Document::object();
        for (const Json& item : json.Items()) document.push_back(ToDocument(item));
        for (const auto& [key, value] : json.Members()) document[key] = ToDocument(value);
        return document;
    }
};

namespace {

constexpr int kMaxDepth = 64;

// A negative indent gives a single line. Bytes that are not valid UTF-8 are written as U+FFFD,
// where the library's default would throw.
std::string Dump(const Json& json, int indent) {
    return JsonCodec::ToDocument(json).dump(indent, ' ', false, Document::error_handler_t::replace);
}

// Has recognises a missing key by this object's address, so every failed lookup must return this
// one and not another null.
const Json& Null() {
    static const Json null;
    return null;
}

// Widening 0.1f directly gives 0.10000000149011612. Printing the float's shortest text, "0.1", and
// reading that back as a double gives 0.1.
double ShortestDouble(float value) {
    const std::string text = fmt::to_string(value);
    double result = value;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

/// The offset of the first bracket that nests too deeply, or npos.
size_t FindExcessNesting(std::string_view text) {
    // FromDocument calls itself once for each level, so the depth is bounded before anything is
    // parsed. The 64th open bracket is still accepted and the 65th is reported.
    int depth = 0;
    bool inString = false;
    for (size_t offset = 0; offset < text.size(); ++offset) {
        const char character = text[offset];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are not counted.
            if (character == '\\') ++offset;
        } else if (character == '[' || character == '{') {
            if (++depth > kMaxDepth) return offset;
        } else if (character == ']' || character == '}') {
            // Stray closing brackets can take this below zero, but the parser refuses such text
            // afterwards.
            --depth;
        }
    }
    return std::string_view::npos;
}

/// The library's message without its heading, which ends with `separator`.
std::string Reason(std::string_view message, std::string_view separator) {
    const size_t heading = message.find(separator);
    return std::string(heading == std::string_view::npos ? message : message.substr(heading + separator.size()));
}

}  // namespace

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value finishes the copy before the old value goes, so `json =
// json["child"]` works although the child lives inside what is replaced.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : Json(ShortestDouble(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}

Json::Json(double value) {
    // Otherwise _value keeps its initial monostate, which is null. The conversion in AsInt64
    // relies on no NaN ever being stored.
    if (std::isfinite(value)) _value = value;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object._value.emplace<std::vector<Member>>(members);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array._value.emplace<std::vector<Json>>(items);
    return array;
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool Json::IsNumber() const {
    return std::holds_alternative<int64_t>(_value) || std::holds_alternative<double>(_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<std::vector<Json>>(_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<std::vector<Member>>(_value);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(_value) : fallback;
}

int Json::AsInt(int fallback) const {
    // The fallback passes through the same clamp as a stored number: 3000000000 reads as
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(AsInt64(fallback), INT_MIN, INT_MAX));
}

int64_t Json::AsInt64(int64_t fallback) const {
    if (const auto* whole = std::get_if<int64_t>(&_value)) return *whole;
    if (!IsNumber()) return fallback;
    // 2^63 is the first double above INT64_MAX, and casting it or anything larger would be
    // undefined. -2^63 does fit, so the lower side only needs a maximum: 1e300 gives INT64_MAX and
    // -2.7 gives -2.
    constexpr double kLimit = 0x1p63;
    const double number = std::get<double>(_value);
    return number >= kLimit ? INT64_MAX : static_cast<int64_t>(std::max(number, -kLimit));
}

float Json::AsFloat(float fallback) const {
    return IsNumber() ? static_cast<float>(std::clamp<double>(AsDouble(), -FLT_MAX, FLT_MAX)) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (const auto* whole = std::get_if<int64_t>(&_value)) return static_cast<double>(*whole);
    return IsNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(_value) : std::string(fallback);
}

bool Json::Has(std::string_view key) const {
    // Compares addresses, not values, so a key that is present with an explicit null still counts
    // as there.
    return &(*this)[key] != &Null();
}

// Walks the members in order, so the cost grows with their number. The reference points into this
// value or at the shared null; a later Set that adds a key may move the members and leave it
// dangling.
const Json& Json::operator[](std::string_view key) const {
    for (const auto& [name, value] : Members()) {
        if (name == key) return value;
    }
    return Null();
}

const Json& Json::operator[](size_t index) const {
    return index < Items().size() ? Items()[index] : Null();
}

const std::vector<Json>& Json::Items() const {
    static const std::vector<Json> none;
    return IsArray() ? std::get<std::vector<Json>>(_value) : none;
}

const std::vector<Json::Member>& Json::Members() const {
    static const std::vector<Member> none;
    return IsObject() ? std::get<std::vector<Member>>(_value) : none;
}

bool Json::operator==(const Json& other) const {
    // Whole and fractional storage compare by value, so 1 equals 1.0. The integer comparison is
    // needed as well, because 9007199254740993 and 9007199254740992 become the same double.
    if (IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble() && AsInt64() == other.AsInt64();
    // Members are compared as a list, so two objects with the same keys in a different order are
    // not equal.
    return _value == other._value;
}

Json& Json::Set(std::string_view key, Json value) {
    // Whatever else was held here is dropped. `value` is already a separate object by then, so it
    // may be a copy of this one.
    if (!IsObject()) *this = Object();
    auto& members = std::get<std::vector<Member>>(_value);
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found != members.end()) {
        found->second = std::move(value);
    } else {
        members.emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) *this = Array();
    std::get<std::vector<Json>>(_value).push_back(std::move(item));
    return *this;
}

std::string Json::ToText() const {
    return Dump(*this, -1);
}

std::string Json::ToPrettyText() const {
    return Dump(*this, 4);
}

JsonResult ParseJson(std::string_view text) {
    if (const size_t offset = FindExcessNesting(text); offset != std::string_view::npos) {
        return {.error = "nested too deeply", .line = LineIndex(text).LineAt(offset)};
    }
    try {
        // Nothing from the library leaves this function: its tree is converted here, and its
        // exceptions become the error text and line below.
        return {.root = JsonCodec::FromDocument(Document::parse(text))};
    } catch (const Document::parse_error& error) {
        // The library counts bytes from 1 and LineAt takes an offset from 0.
        return {.error = Reason(error.what(), ": "), .line = LineIndex(text).LineAt(error.byte - 1)};
    } catch (const Document::exception& error) {
        // A number too large to hold. The library gives no position, but quotes the number.
        const std::string quoted = Reason(error.what(), "'");
        // For a message ending in '1e999', `quoted` is 1e999 with its closing quote, which is cut
        // off here before the number is looked up in the text.
        const size_t offset = text.find(quoted.substr(0, quoted.find('\'')));
        return {.error = Reason(error.what(), "] "), .line = LineIndex(text).LineAt(offset)};
    }
}

}  // namespace lake
