/*
 * Plays short levels to check the deck: what the draws deal, how a joker reaches the open pile,
 * what jokers and undos cost, and what an undo puts back. Many tests force the first cards of the
 * deck, so that the open card is known after each draw. They act through taps, or call the board
 * directly for what no tap can do, and then compare the open card, the pile's count and the
 * player's holdings. Undos run from the last move to the first.
 */
#include "board/BoardTest.h"
#include "drive/BoardState.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Node.h"

namespace lake {
namespace {

using testing::Contains;

TEST_F(BoardTest, DrawsNeverRepeatAValueAndNeverLeaveThePlayerWaitingLong) {
    Play({.cards = {{"6_clubs"}}, .deckCount = 70});
    EXPECT_TRUE(Board().CheckAvailableMoves({.onlyCheck = true})) << "the first open card";
    int misses = 0;
    while (Piles().CardsCount() > 0) {
        const std::string before = OpenName();
        Draw(0.4);
        const bool plays = Board().CheckAvailableMoves({.onlyCheck = true});
        misses = plays ? 0 : misses + 1;
        ASSERT_LT(misses, 5);
        // A repeated value is allowed when it plays: after a 7, another 7 still goes with the 6 on
        // the board.
        ASSERT_TRUE(plays || ValueOfName(OpenName()) != ValueOfName(before));
    }
}

TEST_F(BoardTest, ARetryInMidDrawLeavesNothingOfTheLevelBehind) {
    Play({.cards = {{"6_clubs"}}, .forced = "2_hearts 3_hearts 4_hearts"});
    // So short a wait leaves the drawn card in flight when the board restarts.
    Draw(0.1);
    Board().RestartBoard(false, 0);
    WaitForDeal();
    // A deck of 5 with one card open leaves 4, so the draw that was cut off has taken nothing from
    // the new deal.
    EXPECT_EQ(Piles().CardsCount(), 4);
    EXPECT_THAT(NamesOf(Piles().OpenedCards()), testing::ElementsAre("2_hearts"));
    EXPECT_FALSE(CanTap("ButtonUndo"));
    Draw();
    EXPECT_EQ(OpenName(), "3_hearts");
}

TEST_F(BoardTest, AnEmptyPileOffersTheEndAndFiveBoughtCardsHoldAPlayableOne) {
    // Neither the 2 nor the 9 plays on the 6, and the deck holds just these two, so a single draw
    // leaves the player without a move.
    Play({.cards = {{"6_clubs"}}, .forced = "2_hearts 9_hearts", .deckCount = 2});
    EXPECT_FALSE(CanTap("ButtonEndTurn"));
    Draw();
    EXPECT_TRUE(CanTap("ButtonEndTurn"));

    Board().BuyCards();
    EXPECT_THAT(NamesOf(Piles().ClosedCards()),
                Contains(testing::Truly([](const std::string& name) { return PlaysOn("6_clubs", name); })));
    Undo(0);
    EXPECT_FALSE(Board().OnUndoAction());
    Draw(3);
    // The purchase put 5 cards in the pile. One has left it, so the undo and the tap made right
    // after the purchase have moved no other.
    EXPECT_EQ(Piles().CardsCount(), 4) << "only the deck's own draw";
    EXPECT_FALSE(CanTap("ButtonEndTurn"));
}

TEST_F(BoardTest, AJokerIsFreeOnceThenTakesAnItemThenCoinsAndUndoGivesEachBack) {
    Player.joker = 1;
    // These pay for the undos after the free one, so that the coins show the joker's price and
    // nothing else.
    Player.undo = 3;
    Play({.cards = {{"6_clubs"}}, .forced = "2_hearts"});
    const int coins = Profile().Coins();
    const int price = Economy().GetJokerCost(1, kLevel);
    const auto holdings = [] {
        return std::pair(Profile().Coins(), Profile().GetItemCountByType(ItemViewType::Joker));
    };
    // Coins and joker items by the number of jokers in play: the first is free, the second takes
    // the item, the third the price. The undos walk the same list backwards.
    const std::vector<std::pair<int, int>> after{{coins, 1}, {coins, 1}, {coins, 0}, {coins - price, 0}};

    for (int jokers = 1; jokers <= 3; ++jokers) {
        Tap("ButtonBoosterJoker");
        Wait(1);
        EXPECT_EQ(holdings(), after.at(jokers));
    }
    for (int jokers = 2; jokers >= 0; --jokers) {
        Undo();
        EXPECT_EQ(holdings(), after.at(jokers));
        EXPECT_EQ(Piles().CountOpenDeckCard(), 1 + jokers);
    }
    EXPECT_TRUE(Piles().OpenedDeckCard()->GetNode().IsActive());
}

TEST_F(BoardTest, TheJokerIsNotOfferedOnTheFirstTwoLevels) {
    Player = ProfileAtLevel(2);
    Play({.cards = {{"6_clubs"}}});
    EXPECT_FALSE(Piles().GetJokerButton().IsActive());
}

TEST_F(BoardTest, AJokerSetsOutBesideThePileAndComesToRestOnTheOpenCard) {
    Play({.cards = {{"6_clubs"}}, .forced = "2_hearts"});
    Tap("ButtonBoosterJoker");
    const Node& joker = Piles().OpenedDeckCard()->GetNode();
    // In flight the joker is a sibling of the deck's node; it becomes a child of the open pile
    // when it lands.
    EXPECT_EQ(joker.Parent(), Piles().GetNode().Parent());
    Wait(1);
    const Node& openPile = *Board().GetNode().FindDescendant("OpenPile");
    EXPECT_EQ(joker.Parent(), &openPile);
    EXPECT_EQ(joker.Position(), openPile.Position());
}

TEST_F(BoardTest, TheStartShowsTheJokerFromTheThirdLevelAndLeavesItAsItWasBefore) {
    struct Case {
        int level;
        bool shownBefore;
        bool shown;
    };
    // Level 2 leaves the button as it finds it, hidden or shown, while level 3 turns a hidden one
    // on.
    for (const auto& [level, shownBefore, shown] : {Case{2, false, false}, {2, true, true}, {3, false, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << (shownBefore ? ", shown" : ", hidden") << " before");
        Stop();
        Player = ProfileAtLevel(level);
        StartWithLevel({.cards = {{"6_clubs"}}});
        // The board's nodes exist while the game is still in the menu, so the button can be set
        // before the level is entered.
        Piles().GetJokerButton().SetActive(shownBefore);
        EnterLevel();
        EXPECT_EQ(Piles().GetJokerButton().IsActive(), shown);
    }
}

TEST_F(BoardTest, NoJokerSlipsBetweenTheMagnetsCards) {
    StartWithLevel({.cards = {{"2_clubs", 200}, {"3_clubs", 400}, {"4_clubs", 600}, {"5_clubs", 800}}});
    Board().NeedMagnetOnStart = true;
    // EnterLevel would wait until the magnet has finished, and the joker has to be pressed while
    // it is at work.
    Menu()->StartGameMode(false);
    ASSERT_TRUE(WaitUntil([] { return Piles().CountOpenDeckCard() == 1; }));
    // As a tutorial leaves them when it closes.
    SceneBoard()->SetLayersBlocked(false);
    Tap("ButtonBoosterJoker");
    WaitForDeal();
    // Three is the count without the joker; one that had got in would make it four.
    EXPECT_EQ(Piles().CountOpenDeckCard(), 3);
}

TEST_F(BoardTest, AJokerThatUndoCoversAgainTakesNoTapFromTheCardOnIt) {
    // The joker lies under the 6 and comes free when the 6 leaves. If it still counted as free
    // after the undo, the second tap could play it instead.
    Play({.cards = {{"joker", 500, 850}, {"6_clubs", 500, 900}}, .forced = "5_hearts"});
    TapCard("6_clubs");
    Undo();
    TapCard("6_clubs");
    EXPECT_EQ(OpenName(), "6_clubs");
}

TEST_F(BoardTest, UndoTakesBackMovesAndDrawsWithTheirCoins) {
    Play({.cards = {{"random_card", 500, 800}, {"6_clubs", 500, 900}, {"7_clubs", 800, 900}}, .forced = "5_hearts"});
    const Vec2 place = TapPointOf(CardNamed("6_clubs"));
    TapCard("6_clubs");
    Draw();
    const std::string drawn = OpenName();
    Undo();
    Draw();
    // The undone draw goes back on the pile, so drawing again gives the same card and no new one.
    EXPECT_EQ(OpenName(), drawn);
    Undo();
    TapCard("7_clubs");
    // The 6 pays 10 and the 7, second in the run, pays 20. A draw between them would have ended
    // the run, but it was undone.
    EXPECT_EQ(Board().GetLevelReward().LevelCollectedCoins, 10 + 20) << "the run went on";

    Undo();
    Undo();
    EXPECT_EQ(OpenName(), "5_hearts");
    EXPECT_EQ(Piles().CardsCount(), 4);
    EXPECT_EQ(Board().GetLevelReward().LevelCollectedCoins, 0);
    EXPECT_EQ(TapPointOf(CardNamed("6_clubs")), place);
    EXPECT_FALSE(CardNamed("random_card").Opened || CardNamed("random_card").UpperCard);
    EXPECT_FALSE(CanTap("ButtonUndo"));
}

TEST_F(BoardTest, UndoIsFreeOnceGrowsDearerAndTakesNothingWithoutARecord) {
    Play({.cards = {{"6_clubs"}}});
    int coins = Profile().Coins();
    for (int undos = 0; undos < 3; ++undos) {
        Draw();
        Undo();
        // The price grows with the number of undos before it: the first, at 0, is free, and the
        // next two are asked for with 1 and 2.
        if (undos > 0) coins -= Economy().GetUndoCost(1, kLevel, undos);
        EXPECT_EQ(Profile().Coins(), coins);
    }
    // Called directly, past the button, when no move is left to take back: neither the coins nor
    // the count of undos may change.
    Board().OnUndoClick();
    EXPECT_EQ(Profile().Coins(), coins);
    EXPECT_EQ(Board().CurrentUndoUseCount, 3);
}

TEST_F(BoardTest, UndoPassesOverCardsThatHaveLeftSinceTheMove) {
    Play({.cards = {{"random_card", 500, 800}, {"6_clubs", 500, 900}, {"9_clubs", 800, 900}}, .forced = "5_hearts"});
    TapCard("6_clubs");
    // This takes the card off outside the recorded moves, so the 6's record still knows of a card
    // that is gone.
    Board().DiscardCard(CardNamed("random_card"));
    Undo();
    EXPECT_THAT(NamesOf(Board().GetUpperCards()), testing::ElementsAre("9_clubs", "6_clubs"));
}

TEST_F(BoardTest, ACardPlayedPastOneOnItsWayBackLeavesItFreeWhenUndone) {
    // The 3 lies on the 5's way back to its place, but not on the place.
    Play({.cards = {{"5_hearts", 150, 900}, {"3_spades", 450, 1500}}, .forced = "4_clubs"});
    const Card& returned = CardNamed("5_hearts");
    TapCard("5_hearts", 1.5);
    Undo(0.3);
    // The 5 is still flying back at this point, and the 4 is open again, so the 3 plays.
    TapCard("3_spades", 1.5);
    Undo(2);
    EXPECT_TRUE(returned.UpperCard && Board().IsCardAvailable(returned));
}

TEST_F(BoardTest, ASacrificeIsUndoneEvenWhenItsTargetHasLeft) {
    Play({.cards = {{"random_card_victim", 200}, {"6_clubs", 500}, {"9_clubs", 800}}, .forced = "5_hearts"});
    Board().CheatMode = true;
    TapCard("6_clubs");
    TapCard("random_card_victim", 2);
    // The tap spent the open 6 on the victim, which itself stays on the board, so the 5 beneath is
    // open again.
    ASSERT_EQ(OpenName(), "5_hearts");
    Board().DiscardCard(CardNamed("random_card_victim"));
    Wait(0.1);
    Undo();
    EXPECT_EQ(OpenName(), "6_clubs");
    Undo();
    EXPECT_EQ(OpenName(), "5_hearts");
}

}  // namespace
}  // namespace lake
