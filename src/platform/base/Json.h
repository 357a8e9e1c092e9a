#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lake {

/// A JSON value whose objects keep their keys in order. Reading never fails: what is missing reads as null, and a
/// value of the wrong type as the fallback, so `json["user"]["coins"].AsInt(1000)` is safe on any document.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json();
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    Json(bool value);
    Json(int64_t value);
    template <std::integral Integer>
    Json(Integer value) : Json(static_cast<int64_t>(value)) {}
    /// Keeps the short decimal form: 0.1f is written as 0.1.
    Json(float value);
    /// JSON has no infinity and no NaN; they become null.
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const void*) = delete;

    /// `Json::Object({{"name", "Ann"}, {"coins", 5}})`
    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});
    /// An array of a container's numbers or texts.
    template <class Container>
    static Json ArrayOf(const Container& items) {
        Json array = Array();
        for (const auto& item : items) array.Add(item);
        return array;
    }

    // Reading

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    /// A fraction is cut off, and a number out of range gives the nearest one in range.
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    /// Empty unless this is an array.
    const std::vector<Json>& Items() const;
    /// Empty unless this is an object.
    const std::vector<Member>& Members() const;

    bool operator==(const Json& other) const;

    // Writing

    /// Makes this an object if it is not one. A key that it already has keeps its place.
    Json& Set(std::string_view key, Json value);
    /// Makes this an array if it is not one, and appends.
    Json& Add(Json item);

    /// On one line, without blanks.
    std::string ToText() const;
    /// One value a line, indented by four.
    std::string ToPrettyText() const;

private:
    friend struct JsonCodec;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>> _value;
};

struct JsonResult {
    /// Null after an error.
    Json root;
    /// Empty on success.
    std::string error;
    /// The line of the error, from 1.
    int line = 0;

    explicit operator bool() const { return error.empty(); }
};

/// Accepts any bytes. Nesting deeper than any real document's is an error.
JsonResult ParseJson(std::string_view text);

}  // namespace lake
