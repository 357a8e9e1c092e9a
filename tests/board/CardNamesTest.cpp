/*
 * Tests the rules by which one card plays on another, and the pool that deals random faces. The
 * first two tests are tables over MatchCardsName and PlaysOn. The FacePoolTest cases empty the
 * pool with TakeAll and then edit InPlay, which the pool reads through its callback, to decide
 * what the next refill leaves out.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/cards/CardNames.h"
#include "board/deck/FacePool.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

using testing::AnyOf;
using testing::UnorderedElementsAreArray;

TEST(CardNamesTest, AValueMatchesItsNeighboursAndATwoValueFaceCountsAsBoth) {
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> rows{
        {"2", {"3", "ace", "king-ace"}},
        {"7", {"6", "8"}},
        {"10", {"9", "jack", "jack-queen"}},
        {"queen", {"jack", "king", "jack-queen", "queen-king", "king-ace"}},
        {"ace", {"2", "king", "king-ace", "queen-king"}},
        {"jack-queen", {"10", "jack", "queen", "king", "jack-queen", "queen-king", "king-ace"}},
        {"king-ace", {"2", "queen", "king", "ace", "jack-queen", "queen-king", "king-ace"}},
        {"red", {"red", "hearts", "diamonds"}},
        {"spades", {"black"}},
        {"card", {}},
        {"2-3", {}},
        {"", {}},
    };
    std::vector<std::string_view> words{"red", "black", "card", ""};
    words.insert(words.end(), kCardValues.begin(), kCardValues.end());
    words.insert(words.end(), kDoubleCardValues.begin(), kDoubleCardValues.end());
    words.insert(words.end(), kCardSuits.begin(), kCardSuits.end());

    // Each row is held against the whole word list, so a match too many fails as surely as one too
    // few. For "7", just "6" and "8" may be left.
    for (const auto& [word, expected] : rows) {
        std::vector<std::string_view> matches = words;
        std::erase_if(matches, [&, first = word](std::string_view other) { return !MatchCardsName(first, other); });
        EXPECT_THAT(matches, UnorderedElementsAreArray(expected)) << word;
    }
}

TEST(CardNamesTest, ColourCardsPlayByColourAndAJokerOnAnything) {
    // The board card, the open card, and whether the first plays on the second. A 5 doesn't play
    // on a 5, though red plays on red.
    const std::vector<std::tuple<std::string_view, std::string_view, bool>> cases{
        {"5_hearts", "4_clubs", true},     {"5_hearts", "5_hearts", false},       {"5_hearts", "card_red", true},
        {"5_hearts", "card_black", false}, {"card_red", "king-ace_hearts", true}, {"card_red", "card_red", true},
        {"card_red", "card_black", false}, {"card_black", "joker", true},         {"joker", "9_clubs", true},
        {"card_lock", "2_clubs", false},   {"add_cards_3", "joker", true},
    };
    for (const auto& [board, open, plays] : cases) EXPECT_EQ(PlaysOn(board, open), plays) << board << " on " << open;
}

class FacePoolTest : public EngineTest {
protected:
    FacePoolTest() { StartEngine(); }

    /// Empties the pool, and gives what it held.
    FacePool::Names TakeAll() {
        Pool.Reset();
        // 52 is one of each single face, so the next draw has to refill the pool.
        return Pool.DealPile(52);
    }

    FacePool::Names InPlay;
    FacePool Pool{[this] { return InPlay; }};
};

TEST_F(FacePoolTest, ARefillLeavesOutTheFacesInPlay) {
    InPlay = TakeAll();
    EXPECT_EQ(std::set(InPlay.begin(), InPlay.end()).size(), 52U);
    // With the other 51 faces in play the refill holds this one alone, and the draw has no choice.
    std::erase(InPlay, "7_hearts");
    EXPECT_EQ(Pool.Take(), "7_hearts");
}

TEST_F(FacePoolTest, ARefillWithNothingOfUseFallsBackOnAllFaces) {
    InPlay = TakeAll();
    EXPECT_FALSE(Pool.Take().empty());

    TakeAll();
    // Now a refill by the usual rule would hold nothing but sevens, and TakeOtherThan may give
    // none of them.
    std::erase_if(InPlay, [](const std::string& name) { return ValueOfName(name) == "7"; });
    EXPECT_NE(ValueOfName(Pool.TakeOtherThan("7")), "7");

    TakeAll();
    // A 2 needs a 3 or an ace, so a refill of sevens is of no use here either.
    const std::string playable = Pool.TakeFirst([](const std::string& name) { return PlaysOn("2_clubs", name); });
    EXPECT_THAT(ValueOfName(playable), AnyOf("3", "ace"));
}

TEST_F(FacePoolTest, EveryDealingShufflesEqualNeighboursApart) {
    // With two faces out of play, each refill may repeat the face before it.
    InPlay = TakeAll();
    InPlay.resize(50);
    for (int dealing = 0; dealing < 200; ++dealing) {
        // Two faces can't fill a pile of four, so each pile runs across a refill, where the same
        // face could come twice in a row.
        const FacePool::Names pile = Pool.DealPile(4);
        ASSERT_EQ(std::ranges::adjacent_find(pile), pile.end());
    }
}

}  // namespace
}  // namespace lake
