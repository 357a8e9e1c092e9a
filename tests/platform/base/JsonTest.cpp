/*
 * Checks JSON in both directions: values are built, written and read back unchanged, lookups of
 * the wrong type or of nothing give a fallback, and broken text yields an error with its line
 * instead of a value.
 */
#include <cfloat>
#include <climits>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Json.h"

namespace lake {
namespace {

TEST(Json, KeepsKeyOrderAndEveryValueThroughText) {
    // The stamp has no exact double, so whole numbers must be kept as integers. The float must be
    // written as 0.1, not with the digits it gains as a double.
    Json record = Json::Object({{"zebra", 1}, {"stamp", INT64_MAX - 1}, {"time", 0.1f}, {"list", Json::Array()}});
    // Setting a key that exists replaces its value in place, so "zebra" stays first, while the new
    // "name" goes last.
    record.Set("name", "湖 \"[\n").Set("zebra", Json::ArrayOf(std::vector{true, false}));

    EXPECT_EQ(record.ToText(),
              R"({"zebra":[true,false],"stamp":9223372036854775806,"time":0.1,"list":[],"name":"湖 \"[\n"})");
    EXPECT_EQ(ParseJson(record.ToPrettyText()).root, record);
    EXPECT_EQ(ParseJson(Json(1'209'599.983333333).ToText()).root.AsDouble(), 1'209'599.983333333);
}

TEST(Json, WritesWhatJsonCannotHoldAsSomethingThatReadsBack) {
    // JSON has no NaN or infinity, so both become null. The byte 0xFF can't occur in UTF-8 and
    // becomes the replacement character.
    EXPECT_EQ(Json::Array({NAN, HUGE_VAL, "a\xFF"}).ToText(), "[null,null,\"a\uFFFD\"]");
}

TEST(Json, WrongTypesGiveTheFallbackAndWildNumbersTheNearestInRange) {
    const Json json = ParseJson(R"({"text": "7", "null": null, "big": 1e300, "low": -1e300, "half": 2.5,
                                    "unsigned": 18446744073709551615})")
                          .root;
    EXPECT_EQ(json["text"].AsInt(3), 3);
    EXPECT_EQ(json["half"].AsString("none"), "none");
    EXPECT_TRUE(json["absent"]["deeper"][0].AsBool(true));
    EXPECT_TRUE(json["text"].Items().empty());
    EXPECT_TRUE(json.Has("null"));
    EXPECT_FALSE(json.Has("absent"));

    EXPECT_EQ(json["half"].AsInt(), 2);
    EXPECT_EQ(json["big"].AsInt(), INT_MAX);
    EXPECT_EQ(json["big"].AsFloat(), FLT_MAX);
    EXPECT_EQ(json["low"].AsInt64(), INT64_MIN);
    EXPECT_EQ(json["unsigned"].AsInt64(), INT64_MAX);
}

TEST(Json, BrokenTextIsReportedWithItsLine) {
    const std::pair<std::string, int> cases[] = {
        {"", 1},
        {"{\n\"a\": 1,\n\"b\" 2\n}", 3},
        {"{\n\"cut\": \"of", 2},
        {"[\n1,\n1e999\n]\n", 3},
        {"{}\n{}", 2},
        {"\n" + std::string(200'000, '[') + std::string(200'000, ']'), 2},
    };
    for (const auto& [text, line] : cases) {
        const JsonResult result = ParseJson(text);
        EXPECT_FALSE(result) << text.substr(0, 30);
        EXPECT_EQ(result.line, line) << result.error;
    }
    // Brackets within a string are not nesting, even after an escaped quote, which doesn't end the
    // string.
    EXPECT_TRUE(ParseJson("\"\\\"" + std::string(500, '[') + "\""));
}

}  // namespace
}  // namespace lake
