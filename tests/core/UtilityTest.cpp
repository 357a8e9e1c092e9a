/*
 * Checks the helpers that write and read numbers, times and texts, mostly by tables of input and
 * expected output. Plain functions are tested without a game, while durations and translated texts
 * need one started in the right language. Problems are recorded as asserts, and TakeProblems hands
 * them over and empties the record, so each check sees only what came since the last.
 */
#include <climits>

#include "core/util/Utility.h"
#include "platform/base/Diagnostics.h"
#include "support/GameTest.h"

namespace lake {
namespace {

using namespace Utility;
using testing::ElementsAre;

TEST(UtilityTest, GroupsDigitsAndWritesClockTimes) {
    // The minus sign does not count as a digit: -123 has four characters and still gets no dot.
    const std::pair<int, const char*> counts[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {100'000'000, "100.000.000"}, {-123, "-123"}, {-1234, "-1.234"}};
    for (const auto& [count, text] : counts) EXPECT_EQ(GetCountStringDividedByDot(count), text);

    // Negative times show as zero, hours appear from 3600 seconds on, and they run past 24 instead
    // of turning into days.
    const std::pair<int, const char*> times[] = {
        {-5, "00:00"}, {9, "00:09"}, {3599, "59:59"}, {3600, "1:00:00"}, {25 * 3600 + 61, "25:01:01"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(GetTimeStr(seconds), text);
}

TEST(UtilityTest, ReadsNumbersInTheBritishStyleOnly) {
    // Commas may group digits before the decimal point, spaces may surround the number, and one
    // sign may stand before or after it. A comma in front or after the point is refused.
    const std::pair<const char*, double> good[] = {{" 1,234.5 ", 1234.5}, {"-3", -3}, {"3-", -3}, {"+.5", 0.5}};
    for (const auto& [text, value] : good) EXPECT_EQ(ParseNumber(text), value) << text;
    for (const char* text : {"", " ", "-", "-3-", "1e5", "nan", "1.2.3", "1.2,3", ",1", "1 2"}) {
        EXPECT_FALSE(ParseNumber(text)) << text;
    }
    EXPECT_EQ(ParseInt("-2,147,483,648"), INT_MIN);
    // One more than the largest int gives no value instead of wrapping round to a negative one.
    EXPECT_FALSE(ParseInt("2147483648"));
    EXPECT_FALSE(ParseInt("1.5"));
}

TEST(UtilityTest, FormatPartsReadAsWritten) {
    const std::string name = "Hazel";
    // The float has to print as a float: widened to double, 0.1f would read 0.10000000149011612.
    EXPECT_EQ(StringFormat("{0} {1} {2} {3} {4} {5}", 0.1f, -3, std::size_t{4}, name, "x", 2.5),
              "0.1 -3 4 Hazel x 2.5");
}

TEST(UtilityTest, ABrokenFormatAssertsAndComesBackAsItIs) {
    TakeProblems();
    // An inserted "{0}" is not filled in again, and doubled braces become single ones, so
    // "{{{0}}}" gives "{7}".
    EXPECT_EQ(StringFormat("{1}, {0} {{{0}}}", 7, "{0}"), "{0}, 7 {7}");
    for (const char* format : {"{1}", "{0", "0}", "{}", "{x}"}) {
        EXPECT_EQ(StringFormat(format, 7), format);
        EXPECT_EQ(TakeProblems().asserts.size(), 1U) << format;
    }
}

TEST(UtilityTest, BreaksJapaneseOnlyWhereItsRulesAllow) {
    // A length of -1 leaves the break to the number of lines: eight characters in two lines break
    // after four. Closing marks stay on the line before even if it grows to five, an opening
    // bracket takes the next character along, and "1234" is not split. A break already in the text
    // starts the count afresh.
    const struct {
        const char* text;
        int lines;
        int lineLength;
        const char* broken;
    } cases[] = {
        {"あいうえおかきく", 2, -1, "あいうえ\nおかきく"},
        {"あいうえおかきく", 1, -1, "あいうえおかきく"},
        {"あいうえおかきく", 0, -1, "あいうえおかきく"},
        {"あいうえ。かきく", 0, 4, "あいうえ。\nかきく"},
        {"あいうえ！かきく", 0, 4, "あいうえ！\nかきく"},
        {"あいうえ…かきく", 0, 4, "あいうえ\n…かきく"},
        {"あいう「おかきく", 0, 4, "あいう「お\nかきく"},
        {"あいう（おかきく", 0, 4, "あいう（お\nかきく"},
        {"あいうえ）かきく", 0, 4, "あいうえ）\nかきく"},
        {"あい1234かき", 0, 4, "あい1234\nかき"},
        {"あいうえおかきくけこ", 0, 8, "あいうえおかきくけこ"},
        {"あいう\nえおかきくけ", 0, 4, "あいう\nえおかき\nくけ"},
    };
    for (const auto& c : cases) EXPECT_EQ(AddSpacesForJapanesLangStr(c.text, c.lines, c.lineLength), c.broken);
}

TEST(UtilityTest, AFlightBowsToTheSideThatItsAngleNames) {
    const BezierPath path = BuildFlyCurve({0, 0}, {100, 0}, 90);
    // The second point lies halfway along and 30 to the side, three tenths of the distance of 100.
    EXPECT_NEAR(path[1].x, 50, 1e-3);
    EXPECT_NEAR(path[1].y, 30, 1e-3);
    // With no distance there is no direction either, and each point has to stay at the start.
    EXPECT_THAT(BuildFlyCurve({5, 5}, {5, 5}, -90), testing::Each(Vec2(5)));
}

using TextsTest = GameTest;

TEST_F(TextsTest, DurationsUseTheLargestUnitsThatTheyHold) {
    Start(ProfileAtLevel(5));
    // 3725 seconds are 1 h 2 min 5 s; two units are asked for, so the seconds are dropped.
    EXPECT_EQ(GetTime(3725, 2, false), "01 h 02 min");
    EXPECT_EQ(GetTime(86430, 2, true), "1d 0min");
    EXPECT_EQ(GetTime(2 * 86400, 1, true), "2d");
    EXPECT_EQ(GetTime(59, 3, false), "00 min 59 s");
    EXPECT_EQ(GetTimeShortEntry(2 * 86400 + 7200), "2d");
    EXPECT_EQ(GetTimeShortEntry(7200), "2h");
    EXPECT_EQ(GetTimeShortEntry(3599), "59:59");
}

TEST_F(TextsTest, ReadsATableLineByLine) {
    GameTextManager texts;
    // The later line for 1 replaces the earlier one, and a written \n becomes a line break. "2 "
    // is an empty text, while "3" without a space, the indented line and the one with a link give
    // no entry. The unreadable key is stored as 0.
    texts.ParseGameText("1 old\r\n1 Hello\\nworld \n2 \n3\n 4 indented\n5 see https://example.org\n-1 a  b\nx oops");
    EXPECT_EQ(texts.GameTexts(), (TextTable{{1, "Hello\nworld"}, {2, ""}, {-1, "a  b"}, {0, "oops"}}));
    EXPECT_EQ(texts.GetGameText(3), "no text");
    EXPECT_THAT(TakeProblems().asserts, ElementsAre("GameTextManager: Can't parse line!"));
}

TEST_F(TextsTest, OnlyJapaneseIsBrokenAndAnUnknownLanguageReadsEnglish) {
    for (const auto& [code, isBroken] : {std::pair{"ja", true}, {"ru", false}, {"it", false}}) {
        Options.language = code;
        Start(ProfileAtLevel(5));
        EXPECT_EQ(GameText(2001, {.countLinesInJapanese = 2}).find('\n') != std::string::npos, isBroken) << code;
    }
    // The last game started was the Italian one, so this English text is its fallback.
    EXPECT_EQ(GameText(2000), "Ad");
}

}  // namespace

}  // namespace lake
