/*
 * Text is followed here from marked-up string to pixels. Shape yields the characters and the
 * places where a line may start, LayOut and Measure arrange them for a given box and size, and the
 * component on a real node tells whether its text fits. The last two tests draw the label and look
 * at the picture.
 */
#include "platform/base/Utf8.h"
#include "platform/ui/Text.h"
#include "support/PictureTest.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TextTest : public PictureTest {
protected:
    Text& Label = *Show(R"(<Text name="Label" fontSize="40" minFontSize="20"/>)").Get<Text>();
};

TEST_F(TextTest, LinesBreakOnlyWhereTheScriptAllows) {
    // A bar stands wherever a line may start.
    for (const std::string expected :
         {"one |two  |three", "1\u00a0000 |coins", "Level-|Start |-5", "Une |pause |méritée !",
          "「灯|籠」|で|す。|カー|ド", "あ|と|10回|で|しょ|う！", "た！|〘湖〙|トㇷ|«本»|〳〵", "で|す…|ね"}) {
        // Each string is both input and expectation, so no text may hold a bar of its own.
        std::string text = expected;
        std::erase(text, '|');
        std::string marked;
        for (const ShapedCharacter& shaped : Shape(text, FontWeight::Black, false)) {
            marked += (shaped.mayStartLine ? "|" : "") + EncodeUtf8(shaped.character);
        }
        EXPECT_EQ(marked, expected);
    }
}

TEST_F(TextTest, WrapsThenShrinksThenOverflows) {
    Label.SetText("lantern lantern");
    const Vec2 oneLine = Label.PreferredSize();
    EXPECT_EQ(Label.PreferredHeight(oneLine.x), oneLine.y);
    EXPECT_FLOAT_EQ(Label.PreferredHeight(oneLine.x - 5), 2 * oneLine.y);

    const ShapedText shaped = Shape(Label.GetText(), FontWeight::Black, false);
    const auto layoutIn = [&](Vec2 share) {
        // The share scales the size of one line, so {0.5, 2} is half as wide and twice as high; a
        // height of 0 sets no limit.
        return LayOut(shaped, {.box = oneLine * share, .fontSize = 40, .minFontSize = 20});
    };
    EXPECT_EQ(layoutIn({1, 1}).fontSize, 40);
    EXPECT_EQ(layoutIn({0.5f, 2}).fontSize, 40);
    EXPECT_EQ(layoutIn({0.5f, 0}).fontSize, 40);
    // Two lines would have to shrink to 20 to fit this height, while one line fits the width at 40
    // * 0.75 = 30, and the larger size wins.
    EXPECT_EQ(layoutIn({0.75f, 1}).fontSize, 30);

    // A word takes a little under half of the line at size 40, so nearly a quarter at 20, too wide
    // for a fifth, and nearly an eighth at 10, which fits.
    Label.GetNode().SetSize(oneLine * Vec2(0.2f, 9));
    EXPECT_FALSE(Label.Fits()) << "a word is never broken";
    Label.MinFontSize = 10;
    EXPECT_TRUE(Label.Fits());
    Label.SetText("lanternlantern");
    EXPECT_FALSE(Label.Fits());
}

TEST_F(TextTest, ACentredTextWrapsIntoEvenLines) {
    const ShapedText shaped = Shape("lantern lantern lantern lantern lantern", FontWeight::Black, false);
    const float fourWords =
        Measure(Shape("lantern lantern lantern lantern", FontWeight::Black, false), {.fontSize = 40}).x;
    const auto layoutAligned = [&](TextAlign align) {
        return LayOut(shaped, {.box = {fourWords + 5, 0}, .fontSize = 40, .align = align});
    };
    // Four words and one on the left; three and two in the middle.
    const TextLayout left = layoutAligned(TextAlign::Left);
    const TextLayout centred = layoutAligned(TextAlign::Center);
    EXPECT_EQ(centred.bounds.Size().y, left.bounds.Size().y);
    EXPECT_NEAR(left.bounds.Size().x, fourWords, 1);
    EXPECT_NEAR(centred.bounds.Size().x, 0.75f * fourWords, 0.05f * fourWords);
    EXPECT_TRUE(centred.fits);
}

TEST_F(TextTest, TagsAreReadAndMissingGlyphsReportedUnlessTheTextIsPlain) {
    // A closing tag with nothing to close vanishes, while a lone < and an unknown tag stay as
    // text.
    Label.SetText("<b>Ёж</b> <color=#ff0000>é灯</color></color> 1 < 2 <i>\n");
    EXPECT_EQ(Label.VisibleText(), "Ёж é灯 1 < 2 <i>\n");
    EXPECT_THAT(TakeProblems().missing, IsEmpty());

    Label.SetText("<b>\U0001F600\xff</b> and a very long name that goes on");
    Label.GetNode().SetSize({150, 30});
    Label.Plain = true;
    EXPECT_THAT(Label.VisibleText(), HasSubstr("<b>"));
    EXPECT_TRUE(Label.Fits()) << "it is cut";
    EXPECT_THAT(TakeProblems().missing, IsEmpty());

    Label.Plain = false;
    Label.SetText("\U0001F600");
    EXPECT_TRUE(Label.Fits());
    EXPECT_THAT(TakeProblems().missing, ElementsAre(HasSubstr("U+1F600")));
}

TEST_F(TextTest, ClearLettersKeepTheirPlaceAndCastNoOutlineOrShadow) {
    Label.FontSize = 200;
    Label.OutlineWidth = 12;
    Label.OutlineColor = {1, 0, 0, 1};
    Label.ShadowOffset = {0, -30};
    Label.ShadowColor = {0, 0, 1, 1};
    Label.SetText("I<color=#FFFFFF00>I</color>");
    // The letters stand side by side around 0, so their middles lie half an advance away from it.
    // If the clear one lost its place, the other would move to 0.
    const int stem = static_cast<int>(Label.MetricsOf(U'I').advance / 2);
    Draw();
    EXPECT_THAT(At(-stem, 0), IsColor(255, 255, 255));
    EXPECT_THAT(At(-stem, 78), IsColor(255, 0, 0));
    EXPECT_THAT(At(-stem, -100), IsColor(0, 0, 255));
    for (const int y : {0, 78, -100}) EXPECT_THAT(At(stem, y), IsColor(0, 0, 0));
}

TEST_F(TextTest, LooksTheSameAfterTheGlyphAtlasHasOverflowed) {
    Label.SetText("ABCDEFGHIJ\nKLMNOPQRST");
    const Bitmap before = Draw();
    // Twenty letters in twenty sizes make 400 large glyphs to crowd out those of size 40.
    for (int size = 300; size < 320; ++size) {
        Label.FontSize = static_cast<float>(size);
        Draw();
    }
    Label.FontSize = 40;
    EXPECT_TRUE(Draw().pixels == before.pixels);
}

}  // namespace
}  // namespace lake
