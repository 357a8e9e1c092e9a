/*
 * Checks that text is handled by character and not by byte, that broken bytes are replaced one by
 * one, and that case and character classes work beyond ASCII.
 */
#include <gtest/gtest.h>

#include "platform/base/Utf8.h"

namespace lake {
namespace {

TEST(Utf8, CountsAndCutsByCharacter) {
    // These four characters take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(Utf8Length("aЖ湖🍁"), 4u);
    EXPECT_EQ(Utf8Substring("aЖ湖🍁", 1, 2), "Ж湖");
    EXPECT_EQ(Utf8Substring("aЖ湖🍁", 3), "🍁");
    EXPECT_EQ(Utf8Substring("aЖ", 5), "");
}

TEST(Utf8, BrokenBytesBecomeReplacementsAndTheRestSurvives) {
    // The last two bytes begin a three-byte character that is cut short, and each gets its own
    // replacement.
    EXPECT_EQ(DecodeUtf8("a\xFFz\xE6\xB9"), U"a\uFFFDz\uFFFD\uFFFD");
    EXPECT_FALSE(IsValidUtf8("a\xFF"));
    EXPECT_TRUE(IsValidUtf8("a\uFFFD湖"));
    EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\uFFFD");
}

TEST(Utf8, CaseAndClassesCoverEveryScript) {
    // Upper case can lengthen a text: "ß" becomes "SS".
    EXPECT_EQ(ToUpper("café озеро 湖 groß"), "CAFÉ ОЗЕРО 湖 GROSS");
    EXPECT_EQ(ToLower("CAFÉ ОЗЕРО"), "café озеро");
    for (const char32_t character : std::u32string(U"aÉж湖ー7")) EXPECT_TRUE(IsLetterOrDigit(character));
    for (const char32_t character : std::u32string(U"|,< 🍁")) EXPECT_FALSE(IsLetterOrDigit(character));
    for (const char32_t character : std::u32string(U" \n\u3000")) EXPECT_TRUE(IsWhiteSpace(character));
}

}  // namespace
}  // namespace lake
