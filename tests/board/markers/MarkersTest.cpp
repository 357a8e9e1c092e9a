/*
 * Checks the cards that carry markers (arrows, shutters, bombs, ropes, locks, sacrifices,
 * combinations) by playing small boards with real taps, draws and undos. A typical test deals a
 * level, renames random cards so that they fit or don't fit the open 4 of clubs, acts, and
 * compares the board before and after an undo. The wait after each action matters as much as the
 * action: a short or zero wait puts the next tap in the middle of a flight, a long one lets
 * everything settle. Card references stay in use after a card has left for the pile and come back
 * with it.
 */
#include "board/markers/BombMarker.h"
#include "board/markers/CombinationMarker.h"
#include "board/markers/MarkedCardsTest.h"
#include "board/markers/MarkerRules.h"
#include "board/markers/ties/RopeMarker.h"
#include "meta/hub/MenuBoard.h"
#include "platform/base/Diagnostics.h"
#include "platform/effects/Line.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Group.h"

namespace lake {
namespace {

using testing::ElementsAre;
using MarkersTest = MarkedCardsTest;

std::vector<std::string> OpenTasks(const Card& card) {
    std::vector<std::string> words;
    for (const auto& task : card.GetSpecialMarkerComponent<CombinationMarker>()->Tasks()) {
        if (!task._completed) words.push_back(task._content);
    }
    // Sorting makes the result comparable in a fixed order, whatever order the tasks were chosen
    // in. It is an order of text: digits come before letters.
    std::ranges::sort(words);
    return words;
}

int CounterOf(const Card& bomb) {
    return bomb.GetSpecialMarkerComponent<BombMarker>()->HealthCount();
}

TEST(MarkerRules, ValuesStepRoundTheCycle) {
    // The pairs take in the step from number to picture and the wrap from ace to 2, each tried in
    // both directions.
    for (const auto& [lower, higher] :
         {std::pair{"9_clubs", "10_clubs"}, {"10_hearts", "jack_hearts"}, {"ace_spades", "2_spades"}}) {
        EXPECT_EQ(StepCardName(lower, true), higher);
        EXPECT_EQ(StepCardName(higher, false), lower);
    }
}

TEST_F(MarkersTest, ALevelOfEachKindIsWonByTaps) {
    // The bomb level is missing here because the test of its sacrifices plays it to a win.
    for (const char* level : {"up_down", "open_close", "adding", "lock_and_key", "rope", "victim", "combination"}) {
        SCOPED_TRACE(level);
        Deal(level);
        PlayToWin();
    }
}

TEST_F(MarkersTest, FaceUpArrowsStepWithMovesAndDrawsAndBackWithUndo) {
    Deal("up_down");
    Card& covered = CardOfKind(CardTypes::Up, 0);
    Card& up = CardOfKind(CardTypes::Up, 1);
    Card& down = CardOfKind(CardTypes::Down);
    // The cards are captured by reference, so each call reads the names as they are at that
    // moment.
    const auto names = [&] { return std::vector{covered.Name, up.Name, down.Name}; };
    covered.Name = "9_clubs";
    up.Name = "king_hearts";
    down.Name = "2_spades";

    // The covered card is still face down during this move and keeps its 9. The draw that follows
    // finds it face up and steps it to the 10, while the down card goes from ace to king.
    TapCard("5_hearts");
    EXPECT_THAT(names(), ElementsAre("9_clubs", "ace_hearts", "ace_spades"));
    Draw();
    EXPECT_THAT(names(), ElementsAre("10_clubs", "2_hearts", "king_spades"));
    Undo();
    Undo();
    EXPECT_THAT(names(), ElementsAre("9_clubs", "king_hearts", "2_spades"));
}

TEST_F(MarkersTest, ShuttersFlipEveryOtherEventAndUndoRetracesThem) {
    Deal("open_close");
    Card& card = CardOfKind(CardTypes::OpenClose);
    card.Name = "7_clubs";
    std::vector<bool> opened;
    for (const char* name : {"5_hearts", "6_spades", "7_hearts", "8_clubs"}) {
        TapCard(name);
        opened.push_back(card.GetCardMarker()->Opened());
    }
    // The undos lead back from the fourth event to the second, and the shutters are closed after
    // both the third and the second. The open card is then the 6 of spades, which the 7 of clubs
    // would fit.
    for (int i = 0; i < 2; ++i) {
        Undo();
        opened.push_back(card.GetCardMarker()->Opened());
    }
    EXPECT_THAT(opened, ElementsAre(true, false, false, true, false, false));

    TapCard(card);
    EXPECT_TRUE(IsOnBoard(card)) << "it matches, but its shutters are closed";
}

TEST_F(MarkersTest, AnAddingCardGivesItsCardsOnceEvenWhenUndoCoversItMeanwhile) {
    Deal("adding");
    const int before = Piles().CardsCount();
    EXPECT_EQ(before, Settings().DeckCardsCount() + 3 - 1);

    TapCard("5_hearts", 0.35);
    // The undo comes before the adding card has finished, and puts the 5 back over it. Playing the
    // 5 again must not start a second gift: the pile grows by two, not four.
    Undo(3);
    TapCard("5_hearts", 3);
    EXPECT_EQ(Piles().CardsCount(), before + 2);
    EXPECT_TRUE(Board().GetCardsByType(CardTypes::Adding).empty());
}

TEST_F(MarkersTest, AnAddedCardFliesToThePileAtItsFullSize) {
    Deal("adding");
    // With no wait, the loop below can catch the added cards while they still fly.
    TapCard("5_hearts", 0);
    const auto flying = [] {
        CardList cards = Piles().ClosedCards();
        std::erase_if(cards, [](const Ref<Card>& card) { return !card->OnFlyAction; });
        return cards;
    };
    ASSERT_TRUE(WaitUntil([&flying] { return !flying().empty(); }));
    for (const Ref<Card>& card : flying()) EXPECT_EQ(card->GetNode().Scale(), Vec2(1));
}

TEST_F(MarkersTest, AKeyOpensOneFreeLockAndTheLastPairWins) {
    // The row stands at x 110, 280, 450 and 620, so the 5 of hearts lies over the second key and
    // only one key is free at first.
    DealRow({"card_key", "card_lock", "card_lock", "5_hearts"}, {{"card_key", 620, 1200}});
    // The second lock is tapped while the first pair is still under way, so both locks reach for
    // the same free key.
    TapCard(CardOfKind(CardTypes::Lock, 0), 0.1);
    TapCard(CardOfKind(CardTypes::Lock, 1), 2);
    EXPECT_EQ(Board().GetCardsByType(CardTypes::Lock).size(), 1U) << "the other key is covered";
    EXPECT_EQ(Board().GetComboController().CurrentActiveComboCount(), 0);

    TapCard("5_hearts");
    TapCard(CardOfKind(CardTypes::Key), 2);
    EXPECT_TRUE(IsWon());
}

TEST_F(MarkersTest, ARopePairLeavesAndReturnsTogether) {
    Deal("rope");
    Card& held = CardOfKind(CardTypes::Rope, 3);
    held.Name = "3_hearts";
    TapCard(held);
    EXPECT_TRUE(IsOnBoard(held)) << "its partner is covered";

    Card& partner = CardOfKind(CardTypes::Rope, 1);
    Card& tapped = CardOfKind(CardTypes::Rope, 2);
    Card& under = CardNamed("random_card");
    const Node& rope = *tapped.GetCardMarker()->RopeObj();
    tapped.Name = "3_clubs";
    TapCard(tapped, 0.4);
    // The tapped card has left by now, but its partner goes later, and the card below may only
    // turn over after that.
    EXPECT_FALSE(under.Opened || under.OnOpenAction) << "the partner still lies on it";
    Wait(1.5);
    EXPECT_EQ(Piles().OpenedDeckCard(), &partner);
    // Both halves of the pair count for the combo, though there was one tap.
    EXPECT_EQ(Board().GetComboController().CurrentActiveComboCount(), 2);
    EXPECT_TRUE(under.Opened);
    EXPECT_FALSE(rope.IsActive());

    // A 2 fits the 3 of clubs but not the 4. It could be played only if the undo let a tap in
    // after the partner had left the pile and before the tapped card had.
    CardNamed("6_spades").Name = "2_spades";
    Undo(0.1);
    TapCard("6_spades", 1.5);
    EXPECT_EQ(OpenName(), "4_clubs") << "no tap parts the two halves of the undo";
    EXPECT_TRUE(IsOnBoard(tapped) && IsOnBoard(partner) && rope.IsActive());
    EXPECT_FALSE(under.Opened);
}

TEST_F(MarkersTest, WhatACardOnItsWayBackCoversCanNotBeTakenAsTheOtherHalfOfAPair) {
    // The first card is tapped while the undone 5, on its way back, covers the second again.
    for (const auto& [first, second] :
         {std::pair{"random_card_rope_1", "random_card_rope_1"}, {"card_lock", "card_key"}}) {
        SCOPED_TRACE(first);
        Deal({.cards = {{first, 200, 1300}, {second, 700, 1200}, {"5_hearts", 700, 1300}}, .forced = "4_clubs"});
        Card& tapped = *Board().AllCards().at(0);
        Card& covered = *Board().AllCards().at(1);
        tapped.Name = "3_clubs";
        // Taking the 5 frees the second card, so the pair could be taken at this point. After the
        // undo the 3 of clubs still fits the open 4, and only the cover over the second card
        // stands in the way.
        TapCard("5_hearts");
        ASSERT_TRUE(covered.UpperCard && covered.Opened);

        Undo(0.2);
        TapCard(tapped, 2);
        EXPECT_TRUE(IsOnBoard(tapped) && IsOnBoard(covered));
        EXPECT_FALSE(covered.UpperCard || covered.Opened);
        EXPECT_TRUE(CardNamed("5_hearts").UpperCard);
        EXPECT_EQ(OpenName(), "4_clubs");
    }
}

TEST_F(MarkersTest, ARopeCardThatACardOnItsWayBackCoversGreysItsPartnerAtOnce) {
    Deal({.cards = {{"random_card_rope_1", 200, 1300}, {"random_card_rope_1", 700, 1300}, {"5_hearts", 200, 1200}},
          .forced = "4_clubs"});
    const Card& covered = *Board().AllCards().at(0);
    const Card& partner = *Board().AllCards().at(1);
    const auto tint = [](const Card& card) { return card.GetNode().Find("Body/Picture")->Get<Image>()->Tint.r; };
    TapCard("5_hearts", 2);
    ASSERT_EQ(tint(partner), 1);

    // Before the 5 lands and the covered card turns face down.
    Undo(0.35);
    // The covered card is still face up here but no longer an upper card. The partner has to be
    // darker already, without waiting for the flight to end.
    ASSERT_TRUE(covered.Opened && !covered.UpperCard);
    EXPECT_LT(tint(partner), 1);
}

TEST_F(MarkersTest, ACardPlayedWhileARopePartnerWaitsIsNotSteppedByItsOwnMove) {
    // The rope card's flight steps the up card to the 10, and the shutters to their last event before they close.
    for (const auto& [kind, name] :
         {std::pair{"random_card_up", "9_hearts"}, {"random_card_open_close", "10_hearts"}}) {
        SCOPED_TRACE(kind);
        // The king stays behind when the other three cards leave, so the board isn't empty when
        // the undos begin.
        DealRow({"random_card_rope_1", "random_card_rope_1", kind, "king_spades"});
        Card& tapped = CardOfKind(CardTypes::Rope, 0);
        Card& card = CardNamed(kind);
        tapped.Name = "5_clubs";
        CardOfKind(CardTypes::Rope, 1).Name = "jack_clubs";
        card.Name = name;

        TapCard(tapped, 0);
        // The rope card has stepped the 9 to a 10 by now. If the card's own move stepped it too, a
        // jack would lie on the pile, and the undos would not lead back to the dealt state.
        TapCard(card, 2);
        EXPECT_EQ(OpenName(), "10_hearts");
        Undo();
        Undo(1.5);
        ASSERT_TRUE(IsOnBoard(card) && IsOnBoard(tapped));
        EXPECT_EQ(card.Name, name);
        EXPECT_TRUE(card.GetCardMarker()->Opened());
    }
}

TEST_F(MarkersTest, ARopeComesUpOnlyOnceItsCardsHaveLandedAndHangsStillWhileTheBoardSlides) {
    StartWithLevelFile(TestLevelFile("rope_deal"));
    Menu()->StartGameMode(false);
    // Watching has to start as soon as the rope cards exist, since their flight to the board is
    // part of what is measured.
    ASSERT_TRUE(WaitUntil([] { return !Board().GetCardsByType(CardTypes::Rope).empty(); }));
    Card& first = CardOfKind(CardTypes::Rope, 0);
    Card& second = CardOfKind(CardTypes::Rope, 1);
    const Node& rope = *first.GetCardMarker()->RopeObj();
    const Line& line = *rope.Get<Line>();
    // Takes the more visible end times the alpha of the group, so zero means that neither end of
    // the rope can be seen.
    const auto shown = [&] { return rope.Get<Group>()->Alpha * std::max(line.StartColor.a, line.EndColor.a); };
    // Where the middle of the rope hangs from the middle of its ends: it swings when the rope is whipped about.
    const auto sag = [&] {
        // Ends at (0, 0) and (200, 0) with the middle at (100, -30) give a sag of (0, -30). Moving
        // all the points by the same amount leaves it unchanged, so a slide of the board alone
        // doesn't count as a swing.
        return line.Points.at(line.Points.size() / 2) - (line.Points.front() + line.Points.back()) / 2.f;
    };

    float mostShownInFlight = 0;
    float fastestSwing = 0;
    Vec2 lastSag{};
    for (int frame = 0; frame < 5 * Driver::kFramesPerSecond; ++frame) {
        Game().RunFrame();
        if (first.OnFlyAction || second.OnFlyAction) mostShownInFlight = std::max(mostShownInFlight, shown());
        // The first frame has no earlier sag to compare with, and a hidden rope may move as it
        // likes.
        if (shown() > 0 && frame > 0) fastestSwing = std::max(fastestSwing, glm::distance(sag(), lastSag));
        lastSag = sag();
    }
    ASSERT_TRUE(Board().IsTallBoard());
    EXPECT_EQ(Board().GetGameBoardState(), GameBoardState::Play);
    EXPECT_EQ(mostShownInFlight, 0);
    EXPECT_LT(fastestSwing, 20) << "pixels in a frame";
    EXPECT_EQ(shown(), 1);
}

TEST_F(MarkersTest, ARopeIsDrawnFifteenWide) {
    Deal("rope");
    const Line& line = *CardOfKind(CardTypes::Rope).GetCardMarker()->RopeObj()->Get<Line>();
    EXPECT_EQ(line.Width, 15);
}

TEST_F(MarkersTest, ARopeCardWithoutAPartnerPlaysAsAPlainOne) {
    DealRow({"random_card_rope_3", "9_clubs"});
    Card& card = CardOfKind(CardTypes::Rope);
    card.Name = "5_clubs";
    // The second round shows that the undo left the card playable.
    for (int round = 0; round < 2; ++round) {
        TapCard(card);
        EXPECT_EQ(Piles().OpenedDeckCard(), &card);
        Undo();
    }
}

TEST_F(MarkersTest, ASacrificeFreesTheFrozenCardAndOneUndoTakesItBackWithItsDraw) {
    Deal("victim");
    Card& victim = CardOfKind(CardTypes::Victim, 1);
    victim.Name = "3_hearts";
    const int closed = Piles().CardsCount();

    // The 3 fits the open 4, but the card is frozen: this tap only frees it, at the price of one
    // card from the closed pile.
    TapCard(victim);
    EXPECT_TRUE(IsOnBoard(victim));
    EXPECT_FALSE(victim.GetCardMarker()->Enabled);
    EXPECT_EQ(Piles().CardsCount(), closed - 1);

    Undo();
    EXPECT_TRUE(victim.GetCardMarker()->Enabled);
    EXPECT_EQ(OpenName(), "4_clubs");
    EXPECT_EQ(Piles().CardsCount(), closed);
}

TEST_F(MarkersTest, ARopePartnerThrownBeforeItsFlightLeavesThePileForGood) {
    DealRow({"random_card_rope_1", "random_card_rope_1", "random_card_victim", "6_spades"});
    Card& tapped = CardOfKind(CardTypes::Rope, 0);
    Card& victim = CardOfKind(CardTypes::Victim);
    tapped.Name = "5_clubs";
    CardOfKind(CardTypes::Rope, 1).Name = "9_clubs";
    victim.Name = "10_clubs";

    TapCard(tapped, 0.1);
    // The partner still waits for its flight and is the card that gets thrown for the victim.
    TapCard(victim, 2);
    EXPECT_FALSE(victim.GetCardMarker()->Enabled);
    ASSERT_EQ(Piles().OpenedDeckCard(), &tapped);
    EXPECT_TRUE(tapped.GetNode().IsActive());
    TapCard("6_spades");
    // These are the 4 of clubs, the tapped 5 and the 6 of spades. A partner that landed after all
    // would make it four.
    EXPECT_EQ(Piles().CountOpenDeckCard(), 3);
}

TEST_F(MarkersTest, ABombPaysForOtherSacrificesButNotForItsOwn) {
    Deal("bomb");
    Card& bomb = CardOfKind(CardTypes::Bomb);
    Card& victim = CardOfKind(CardTypes::Victim);
    bomb.Name = victim.Name = "3_hearts";

    TapCard(victim);
    EXPECT_EQ(CounterOf(bomb), 2) << "the throw, and the draw that it caused";
    Undo();
    EXPECT_EQ(CounterOf(bomb), 4);
    // Throwing a card for the bomb itself must leave its counter in balance: after the undo it
    // reads 4 again. The second throw defuses it for good, so the level can be played to its end.
    TapCard(bomb);
    Undo();
    EXPECT_EQ(CounterOf(bomb), 4);
    TapCard(bomb);
    PlayToWin();
}

TEST_F(MarkersTest, ABombAtZeroLosesTheLevelAndNothingTakesATapAfterwards) {
    Deal("bomb");
    for (const char* name : {"5_hearts", "6_spades", "7_hearts"}) TapCard(name);
    // The fourth move takes the counter from 4 to 0. Without a wait, the 9 that would fit this 8
    // and the draw both come right after the loss, and neither may change a pile.
    TapCard("8_clubs", 0);
    const int closed = Piles().CardsCount();
    TapCard("9_diamonds", 0);
    Draw(0);
    EXPECT_EQ(OpenName(), "8_clubs");
    EXPECT_EQ(Piles().CardsCount(), closed);

    ASSERT_TRUE(WaitForDialog(DialogType::LevelStart));
    Tap("ButtonPlay");
    Wait(5);
    TapCard("5_hearts");
    // The bomb was dealt afresh with 4, and the one move of the retry takes it to 3.
    EXPECT_EQ(CounterOf(CardOfKind(CardTypes::Bomb)), 3) << "the retry plays";
}

TEST_F(MarkersTest, AJokerFromTheButtonStepsNoMarkerAndNeitherDoesItsUndo) {
    DealRow({"random_card_up", "random_card_down", "random_card_open_close"}, {{"random_card_bomb", 540, 700, 4}});
    Card& up = CardOfKind(CardTypes::Up);
    Card& down = CardOfKind(CardTypes::Down);
    const CardMarker& shutters = *CardOfKind(CardTypes::OpenClose).GetCardMarker();
    const Card& bomb = CardOfKind(CardTypes::Bomb);
    up.Name = "9_clubs";
    down.Name = "9_hearts";
    // The names are read after whole rounds, so a step taken by the joker but not returned by its
    // undo adds up: three of them would turn the 9 of clubs into a queen.
    for (int round = 0; round < 3; ++round) {
        Tap("ButtonBoosterJoker");
        Wait(1);
        ASSERT_EQ(OpenName(), kJokerName);
        Undo();
    }
    EXPECT_EQ(up.Name, "9_clubs");
    EXPECT_EQ(down.Name, "9_hearts");
    EXPECT_TRUE(shutters.Opened());
    EXPECT_EQ(CounterOf(bomb), 4);
}

TEST_F(MarkersTest, ADrawWhileAnUncoveredCardTurnsOverStepsItNotAndNeitherDoesItsUndo) {
    for (const char* kind : {"random_card_up", "random_card_open_close"}) {
        SCOPED_TRACE(kind);
        DealRow({"5_hearts"}, {{kind, 110, 1200}});
        Card& card = CardNamed(kind);
        card.Name = "9_clubs";
        // The wait is too short for the card below to turn over, so the draw finds it free but
        // still face down.
        TapCard("5_hearts", 0.05);
        ASSERT_FALSE(card.Opened) << "it is still turning over";
        Draw();
        // The 4, the 5 and the drawn card show that the draw was taken and not refused, so the
        // undo below takes back the draw and not the 5.
        ASSERT_EQ(Piles().CountOpenDeckCard(), 3);
        Undo();
        EXPECT_EQ(card.Name, "9_clubs");
        EXPECT_TRUE(card.GetCardMarker()->Opened());
    }
}

TEST_F(MarkersTest, OneUndoOfARopePairTakesBackWhatEachOfItsCardsSetOff) {
    DealRow({"random_card_rope_1", "random_card_rope_1", "9_clubs"},
            {{"random_card_bomb", 200, 600, 4}, {"random_card_combination_2", 800, 600}});
    // The rope cards are renamed after the deal, so the tasks come from the 9 of clubs alone. The
    // 5 of clubs then ticks the suit, and the 7 of hearts ticks nothing.
    Card& tapped = CardOfKind(CardTypes::Rope, 0);
    tapped.Name = "5_clubs";
    CardOfKind(CardTypes::Rope, 1).Name = "7_hearts";
    const Card& bomb = CardOfKind(CardTypes::Bomb);
    const Card& combination = CardOfKind(CardTypes::Combination);
    ASSERT_THAT(OpenTasks(combination), ElementsAre("9", "clubs"));

    TapCard(tapped, 2);
    EXPECT_EQ(CounterOf(bomb), 2);
    EXPECT_THAT(OpenTasks(combination), ElementsAre("9"));
    Undo(1.5);
    EXPECT_EQ(CounterOf(bomb), 4);
    EXPECT_THAT(OpenTasks(combination), ElementsAre("9", "clubs"));

    TapCard(tapped, 0);
    // The draw falls between the two halves of the pair and the bomb counts all three: 4 - 3 = 1.
    // The first undo returns one step, the second the two of the pair.
    Draw(2);
    EXPECT_EQ(CounterOf(bomb), 1) << "the partner set off after the draw";
    Undo();
    EXPECT_EQ(CounterOf(bomb), 2);
    Undo(1.5);
    EXPECT_EQ(CounterOf(bomb), 4);
}

TEST_F(MarkersTest, ABombThrownAtWhenNoPileHasACardToSpareStillGetsItsStepsBack) {
    Deal({.cards = {{"random_card_bomb", 540, 700, 4}, {"3_hearts", 540, 1300}}, .forced = "4_clubs", .deckCount = 1});
    Card& bomb = CardOfKind(CardTypes::Bomb);
    bomb.Name = "5_hearts";
    // The closed pile has to be empty, or the sacrifice would have a card to draw.
    ASSERT_EQ(Piles().CardsCount(), 0);
    TapCard(bomb);
    Undo();
    ASSERT_TRUE(bomb.GetCardMarker()->Enabled);

    // A plain move and its undo show that the earlier undo left the bomb counting properly in both
    // directions.
    TapCard("3_hearts");
    EXPECT_EQ(CounterOf(bomb), 3);
    Undo();
    EXPECT_EQ(CounterOf(bomb), 4);
}

TEST_F(MarkersTest, CombinationTasksAreTickedAndReopenedAndTheLastCardToLeaveWins) {
    DealRow({"random_card_combination_4", "5_hearts", "6_spades"});
    const Card& card = CardOfKind(CardTypes::Combination);
    TapCard("5_hearts");
    EXPECT_THAT(OpenTasks(card), ElementsAre("6", "spades"));
    Undo();
    EXPECT_THAT(OpenTasks(card), ElementsAre("5", "6", "hearts", "spades"));

    TapCard("5_hearts");
    // The 6 of spades ticks the last two tasks, and the combination leaves without a tap of its
    // own.
    TapCard("6_spades", 2);
    EXPECT_TRUE(IsWon());
}

TEST_F(MarkersTest, CombinationsAskForDifferentWordsAndNeverForWhatLiesUnderThem) {
    DealRow({"random_card_combination_2", "random_card_combination_2", "5_hearts", "6_spades"},
            {{"9_clubs", 110, 1200}});
    std::vector<std::string> words = OpenTasks(CardOfKind(CardTypes::Combination, 0));
    // Only words not yet in the list are added, so a word that both cards ask for would leave
    // fewer than four. The 9 of clubs under the first card may not add any.
    Utility::AddUniqueElements(words, OpenTasks(CardOfKind(CardTypes::Combination, 1)));
    EXPECT_THAT(words, testing::UnorderedElementsAre("5", "6", "hearts", "spades"));
}

TEST_F(MarkersTest, CombinationsThatOneMoveUncoversAskForDifferentWords) {
    DealRow({"9_hearts", "jack_spades", "king_clubs", "2_diamonds"},
            {{"random_card_combination_4", 450, 600}, {"random_card_combination_4", 630, 600}, {"5_hearts", 540, 700}});
    TapCard("5_hearts");
    std::vector<std::string> words = OpenTasks(CardOfKind(CardTypes::Combination, 0));
    Utility::AddUniqueElements(words, OpenTasks(CardOfKind(CardTypes::Combination, 1)));
    // The row offers four values and four suits, just enough for two cards with four tasks each.
    // One shared word would make it seven.
    EXPECT_EQ(words.size(), 8U);
}

TEST_F(MarkersTest, AMarkerWhoseTurnComesLateUndoesNothingThatThePlayerDidMeanwhile) {
    // So many markers come before these that the player is quicker.
    std::vector<TestCard> cards(40, {"random_card_up", 900, 400});
    cards.insert(
        cards.end(),
        {{"random_card_bomb", 150, 800, 9}, {"random_card_victim", 150, 900}, {"random_card_combination_1", 600, 900}});
    DealRow({"9_clubs"}, std::move(cards));
    Card& bomb = CardOfKind(CardTypes::Bomb);
    Card& victim = CardOfKind(CardTypes::Victim);
    Card& combination = CardOfKind(CardTypes::Combination);
    // In cheat mode the bomb and the victim can be played whatever they show, before their markers
    // get their turn.
    Board().CheatMode = true;

    TapCard(combination, 0);
    TapCard(victim);
    // The long wait lets the late markers have their turn, which must not freeze or arm again what
    // was played meanwhile.
    TapCard(bomb, 8);
    EXPECT_TRUE(IsOnBoard(combination)) << "it never plays";
    EXPECT_FALSE(IsOnBoard(victim) || victim.GetCardMarker()->Enabled) << "it was played before it froze";
    EXPECT_FALSE(bomb.GetCardMarker()->Enabled) << "it was defused";
}

TEST_F(MarkersTest, ACombinationIsFreedOnceAndOneWithoutACountLeavesAtOnce) {
    DealRow({"random_card_combination", "random_card_combination_2", "5_hearts", "random_card_up", "card_red"});
    // The combination without a count raises one assert as it is dealt and leaves the board, so a
    // single combination remains.
    EXPECT_EQ(TakeProblems().asserts.size(), 1U);
    EXPECT_EQ(Board().GetCardsByType(CardTypes::Combination).size(), 1U);

    TapCard("5_hearts", 0.1);
    // The red card is tapped while the 5 is still setting the combination free. Of the five cards
    // dealt, only the one with the up arrow may be left.
    TapCard("card_red", 2);
    EXPECT_EQ(Board().AllCards().size(), 1U);
}

}  // namespace
}  // namespace lake
