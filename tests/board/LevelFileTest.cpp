/*
 * Feeds short XML texts to ParseLevelFile and compares the parsed cards with worked values, then
 * checks which type and face an image name stands for. The last test goes further: it starts
 * levels that can't be loaded and follows the game back to the menu. Asserts that the tests
 * provoke on purpose are read back through TakeProblems.
 */
#include "board/BoardTest.h"
#include "board/level/LevelFile.h"
#include "meta/hub/MenuBoard.h"
#include "platform/base/Diagnostics.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The ranks are the lowest and highest 32-bit ints, so a sort that subtracted them would overflow.
// The two cards of equal rank must keep their order in the file.
TEST(LevelFileTest, ReadsCardsInDrawingOrderHoweverFarTheirRanksLieApart) {
    const std::optional<LevelFile> level = ParseLevelFile(R"(
        <Any deck_cards_count="12" force_opened_deck_cards="2_clubs  joker">
          <Object image="Art\Cards\7_hearts.png" render_queue="2147483647" center_pos="0 0" angle="-12.7"/>
          <Note image="ignored"/>
          <Object image="a/b" render_queue="-2147483648" center_pos="1000 2001" command_2="4"/>
          <Object image="second" render_queue="-2147483648"/>
        </Any>)",
                                                          1000, 2001);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->deckCardsCount, 12);
    // The double space in the attribute yields an empty entry, which keeps its place in the list.
    EXPECT_THAT(level->forcedDeckCards, ElementsAre("2_clubs", "", "joker"));
    ASSERT_THAT(level->cards, SizeIs(3));
    EXPECT_EQ(level->cards[0].Name, "a/b");
    // Positions are counted from the middle, with y turned upward. Half of 2001 is no whole
    // number, so y 2001 becomes -1000 while y 0 becomes 1001.
    EXPECT_EQ(level->cards[0].Pos, Vec2(500, -1000));
    EXPECT_EQ(level->cards[0].BombHealthCount, 4);
    EXPECT_EQ(level->cards[1].Name, "second");
    EXPECT_EQ(level->cards[2].Name, "7_hearts");
    EXPECT_EQ(level->cards[2].Pos, Vec2(-500, 1001));
    // The fraction is cut off toward zero; rounding down would give -13.
    EXPECT_EQ(level->cards[2].Angle, -12);
}

TEST(LevelFileTest, ABadValueIsAssertedAndReadingGoesOn) {
    const std::optional<LevelFile> level = ParseLevelFile(
        R"(<L deck_cards_count="2147483600">
             <Object image="x" command_2="many" center_pos="5" scale="1 b" angle="99999999999"/>
           </L>)",
        1080, 1920);
    // Five values in the text are bad, the pile's count among them, though that one still fits
    // into an int: it takes a range check to catch it.
    EXPECT_THAT(TakeProblems().asserts, SizeIs(5));
    ASSERT_TRUE(level);
    EXPECT_LE(level->deckCardsCount, 100) << "dealing the pile would never end";
    EXPECT_EQ(level->cards.at(0).BombHealthCount, 0);
    EXPECT_EQ(level->cards.at(0).Pos, Vec2());
}

TEST(LevelFileTest, TheImageNameDecidesKindAndFace) {
    using enum CardFace::Source;
    // Some names hold several telling parts: random_card_rope_1_up is an Up card and no Rope, and
    // random_card_opened is face up only without the number behind it.
    const std::vector<std::tuple<std::string_view, CardTypes, CardFace::Source, bool>> cases{
        {"7_hearts", CardTypes::Simple, Fixed, true},
        {"random_card_opened", CardTypes::Simple, Pool, true},
        {"random_card_opened_2", CardTypes::Simple, Pool, false},
        {"random_card_rope_1_up", CardTypes::Up, Pool, false},
        {"random_card_open_close", CardTypes::OpenClose, Pool, false},
        {"random_open_close", CardTypes::Simple, DoublePool, false},
        {"random_card_double", CardTypes::Double, DoublePool, false},
        {"random_card_combination_3", CardTypes::Combination, Fixed, false},
        {"add_cards_2", CardTypes::Adding, Fixed, false},
        {"card_black", CardTypes::Black, Fixed, false},
    };
    for (const auto& [image, type, source, faceUp] : cases) {
        SCOPED_TRACE(image);
        EXPECT_EQ(GetCardTypeByName(image), type);
        EXPECT_EQ(GetCardFaceByName(image).source, source);
        EXPECT_EQ(GetCardFaceByName(image).faceUp, faceUp);
    }
}

TEST_F(BoardTest, AMissingOrUnreadableLevelLeadsBackToTheMenuWithEverythingPaidBack) {
    StartWithLevelFile("<Level><Object");
    // The first pass meets the text cut off above, the second the level id forced at the end of
    // the body.
    for (const std::string_view message : {"Root element not found", "Xml not found!"}) {
        const int coins = Profile().Coins();
        const int rockets = Profile().GetItemCountByType(ItemViewType::StartRocket);
        Board().PaidLaunchCost = 200;
        Board().NeedMagnetOnStart = Board().NeedRocketOnStart = true;
        Board().MagnetCost = 30;
        Menu()->StartGameMode(false);
        ASSERT_TRUE(WaitUntil(IsInLevel));
        ASSERT_TRUE(WaitUntil([] { return CanTap("ButtonPlay"); }));

        EXPECT_THAT(TakeProblems().asserts, ElementsAre(HasSubstr(message)));
        // 200 for the launch and 30 for the magnet come back as coins, the rocket as an item.
        EXPECT_EQ(Profile().Coins(), coins + 230);
        EXPECT_EQ(Profile().GetItemCountByType(ItemViewType::StartRocket), rockets + 1);
        EXPECT_FALSE(Board().NeedMagnetOnStart);
        Main().NeedForceLoadLevel = true;
        Main().ForceLevelIdToLoad = 9999;
    }
}

}  // namespace
}  // namespace lake
