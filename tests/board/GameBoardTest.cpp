/*
 * Plays whole levels and checks which cards take a tap, what a win pays, how hints and tutorials
 * move a card, what the options panel lets through, and how a tall board scrolls. Each test places
 * its cards by hand, because their overlap and height decide which are free, and then taps and
 * reads the board's state. Many waits are short on purpose: the press has to land while a card is
 * still flying or a panel is still closing. Lengthen them and the test passes over the case it is
 * there for.
 */
#include <functional>
#include <map>

#include "board/BoardTest.h"
#include "drive/BoardState.h"
#include "platform/base/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialDialog.h"
#include "tutorial/TutorialDialogEditorInfo.h"

namespace lake {
namespace {

using testing::ElementsAre;

TEST_F(BoardTest, OnlyAFreeMatchingCardPlaysAndItUncoversWhatLayUnderIt) {
    Play({.cards = {{"random_card", 300, 800}, {"4_clubs", 340, 820}, {"6_clubs", 300, 900}, {"9_clubs", 800, 900}},
          .forced = "5_hearts"});
    const Card& hidden = CardNamed("random_card");

    Game().Tap(TapPointOf(CardNamed("4_clubs")) + Vec2(50, 80));
    // The 4 would play on the 5 but the 6 lies on it; the 9 is free but doesn't match. Neither may
    // leave.
    TapCard("9_clubs");
    EXPECT_EQ(OpenName(), "5_hearts");

    // Where all three overlap.
    Game().Tap(TapPointOf(hidden) - Vec2(0, 50));
    Wait(1);
    EXPECT_EQ(OpenName(), "6_clubs");
    EXPECT_THAT(NamesOf(Board().GetUpperCards()), ElementsAre("4_clubs", "9_clubs"));
    EXPECT_FALSE(hidden.Opened);

    // A 4 doesn't play on a 6, so without this the tap would do nothing and the random card would
    // stay covered.
    Board().CheatMode = true;
    TapCard("4_clubs");
    EXPECT_TRUE(hidden.Opened && hidden.UpperCard);
}

TEST_F(BoardTest, AWinPaysTheStakeTheRunsAndTheLeftoverCardsOnce) {
    Player.startLevelCoeff = 2;
    Play({.cards = {{"6_clubs", 200}, {"7_clubs", 500}, {"jack_clubs", 800}}, .forced = "5_hearts 10_hearts"});
    const int coins = Profile().Coins();
    TapCard("6_clubs", 0.1);
    TapCard("7_clubs", 0.1);
    EXPECT_EQ(TextOf("countCoinLabel"), "+10");
    Draw();
    TapCard("jack_clubs");
    ASSERT_TRUE(IsWon());
    // The last card has already set off the win; a second call must not pay again.
    Board().StartWin();

    const int stake = Economy().GetLaunchCost(2, kLevel);
    // At a stake of 2 the run of two pays 20 + 40, and the draw ends it, so the jack starts again
    // at 20. Of the 5 cards in the deck 2 have been opened, and the 3 left over pay 20 + 40 + 60.
    EXPECT_EQ(Profile().Coins(), coins + stake + (20 + 40 + 20) + (20 + 40 + 60));
    EXPECT_EQ(Profile().Stars(), 1);
    EXPECT_EQ(Profile().CurrentLevelId, kLevel + 1);
    EXPECT_TRUE(WaitForDialog(DialogType::Win));
}

TEST_F(BoardTest, EachLeftoverCardsCoinsShowAtOneHeightAboveThePileAndClearOfTheirNeighbours) {
    Play({.cards = {{"6_clubs"}}, .forced = "5_hearts", .deckCount = 5});
    TapCard("6_clubs", 0);
    const CardList& pile = Piles().ClosedCards();
    const float apart = pile.at(1)->GetNode().Position().x - pile.at(0)->GetNode().Position().x;

    // How far above its card each stands in the frame it appears, before it rises, and how wide it is.
    std::map<const Node*, Vec2> placed;
    ASSERT_TRUE(WaitUntil([&placed] {
        for (const Node* piece : Piles().GetNode().Children()) {
            // A popup is measured once, when it is first seen, since its height above the card
            // changes afterwards.
            if (piece->Name != "CoinsReward" || placed.contains(piece)) continue;
            const float width = std::max(piece->FindDescendant("countCoinLabel")->Get<Text>()->PreferredSize().x,
                                         piece->FindDescendant("Coin")->WorldSize().x);
            for (const Ref<Card>& card : Piles().ClosedCards()) {
                const Vec2 offset = piece->LocalPosition() - card->GetNode().LocalPosition();
                // A popup starts straight above its card, so the card with no sideways offset is
                // the one it belongs to.
                if (offset.x == 0) placed[piece] = {width, offset.y};
            }
        }
        // Five cards in the deck less the open one leave four to pay for.
        return placed.size() == 4;
    }));
    for (const auto& [popup, widthAndHeight] : placed) {
        EXPECT_FLOAT_EQ(widthAndHeight.y, 300);
        // The next card's come up beside it while it is still there.
        EXPECT_LT(widthAndHeight.x, apart);
    }
}

TEST_F(BoardTest, AtAWinTheUndoButtonSinksOutOfSightAndStaysOn) {
    Play({.cards = {{"6_clubs", 200}, {"7_clubs", 800}}, .forced = "5_hearts"});
    Node& undo = *Board().GetNode().FindDescendant("ButtonUndo");
    TapCard("6_clubs");
    ASSERT_TRUE(CanTap("ButtonUndo"));
    const float shownY = undo.LocalPosition().y;

    TapCard("7_clubs");
    ASSERT_TRUE(IsWon());
    EXPECT_TRUE(undo.IsActive());
    // The button lies 70 and its own height below its parent's origin. It can't be tapped because
    // of where it is, not because it was switched off.
    EXPECT_FLOAT_EQ(undo.LocalPosition().y, -70 - undo.Size().y);
    EXPECT_LT(undo.LocalPosition().y, shownY);
    EXPECT_FALSE(CanTap("ButtonUndo"));
}

TEST_F(BoardTest, ALastCardThatLeavesWithoutAMoveWinsToo) {
    Play({.cards = {{"6_clubs"}}});
    Board().DiscardCard(CardNamed("6_clubs"));
    EXPECT_TRUE(IsWon());
}

TEST_F(BoardTest, TheIdleHintSwellsEachPlayableCardTwiceInStraightStrokes) {
    Player = ProfileAtLevel(2);
    Play({.cards = {{"6_clubs", 300}, {"9_clubs", 800}}, .forced = "5_hearts"});
    const Card& hinted = CardNamed("6_clubs");
    ASSERT_TRUE(WaitUntil([&hinted] { return hinted.GetNode().Scale().x > 1; }, 5));
    std::vector<float> sizes{hinted.GetNode().Scale().x};
    // Runs until the hint has ended by itself, but for no more than one second of frames, so a
    // hint that never stops fails the next check instead of hanging the test.
    for (int frame = 0; hinted.FocusTween && frame < Driver::kFramesPerSecond; ++frame) {
        Game().RunFrame();
        sizes.push_back(hinted.GetNode().Scale().x);
    }
    EXPECT_FALSE(hinted.FocusTween);
    EXPECT_EQ(sizes.back(), 1);
    EXPECT_NEAR(*std::ranges::max_element(sizes), 1.05, 1e-4);
    // By the same step each frame, except where it turns.
    const float step = 0.05f * static_cast<float>(Driver::kFrameTime) / 0.2f;
    int evenSteps = 0;
    for (std::size_t i = 1; i < sizes.size(); ++i)
        evenSteps += std::abs(std::abs(sizes[i] - sizes[i - 1]) - step) < 1e-4;
    // Two swells make four strokes with three turns between them. The frames at the turns and at
    // the end may fall short of a full step, so 4 of the size - 1 steps are allowed to differ.
    EXPECT_GE(evenSteps, std::ssize(sizes) - 5);
    EXPECT_EQ(CardNamed("9_clubs").GetNode().Scale().x, 1) << "it doesn't play";
}

TEST_F(BoardTest, AStoppedHintGivesALargerCardItsOwnSizeBack) {
    Player = ProfileAtLevel(2);
    // Every two-value face plays on a king.
    Play({.cards = {{"random_card_double", 300}, {"queen_spades", 800}}, .forced = "king_hearts"});
    const Node& large = CardNamed("random_card_double").GetNode();
    ASSERT_FLOAT_EQ(large.Scale().x, 1.1f);
    // Past 1.12 the card has clearly left its resting 1.1, so stopping the hint has something to
    // put back.
    ASSERT_TRUE(WaitUntil([&large] { return large.Scale().x > 1.12f; }, 5));
    TapCard("queen_spades");
    // At 1 it would cover less, and could leave free a card that it lies on.
    EXPECT_FLOAT_EQ(large.Scale().x, 1.1f);
}

TEST_F(BoardTest, ACardThatATutorialPointsAtIsLetGoBeforeItFlies) {
    Play({.cards = {{"6_clubs", 300}, {"9_clubs", 800}}, .forced = "5_hearts"});
    // The step can't be skipped by a click elsewhere, so the tutorial goes on only with a tap on
    // the 6.
    const auto catalogue = ParseJson(R"({"tutorials": [{"name": "own", "nameBoard": "GameBoard",
        "needUnlockLayersAfterClosed": true, "steps": [{"needSkipByClick": false, "objectForInteraction": "6_clubs"}]}]})");
    Dialogs().StartTutorialDialog(TutorialDialogEditorInfo(catalogue.root).TutorialInfos().front());
    const Node& card = CardNamed("6_clubs").GetNode();
    // The tutorial's pulse swells it; the flight starts from its own size all the same.
    ASSERT_TRUE(WaitUntil([&card] {
        // The idle hint takes a card of size 1 no further than 1.05, so a size above 1.07 has to
        // come from the tutorial.
        return TutorialDialog::Playing() && TutorialDialog::Playing()->IsStepCompleted() && card.Scale().x > 1.07f;
    }));
    Game().Tap(TapPointOf(CardNamed("6_clubs")));
    // Read without a Wait after the tap, so the pulse must be dropped as the flight begins and not
    // when the card lands.
    EXPECT_LT(card.Scale().x, 1.04f);
    Wait(1);
    EXPECT_EQ(OpenName(), "6_clubs");
    EXPECT_TRUE(WaitForNoDialog());
}

TEST_F(BoardTest, OnceTheSweepHasBegunNothingTakesATap) {
    Play({.cards = {{"9_clubs", 200}, {"9_hearts", 400}, {"6_clubs", 800}}, .forced = "5_hearts"});
    // Shared with the callbacks, which may run after this statement and keep the counter alive
    // themselves.
    const auto swept = std::make_shared<int>(0);
    // The sweep is asked for twice, yet the count must end at 1: a second request while the first
    // is running calls nothing back.
    for (int i = 0; i < 2; ++i) Board().MoveCardsBehindBoardOnLoseLevel({Board(), [swept] { ++*swept; }}, false);
    // The 6 plays on the 5 and the pile still has cards, so the sweep alone keeps these taps from
    // working.
    TapCard("6_clubs", 0);
    Draw(3);
    Draw();
    EXPECT_EQ(OpenName(), "5_hearts");
    EXPECT_EQ(*swept, 1);
}

TEST_F(BoardTest, ThePressThatClosesTheOptionsPlaysNothing) {
    Play({.cards = {{"6_clubs", 200}, {"9_clubs", 500}}, .forced = "5_hearts"});
    Tap("ButtonOptions");
    Wait(0.5);
    Tap("ButtonMusic");
    EXPECT_FALSE(Profile().Music());
    // The 6 would play on the 5, but this press is used up by closing the panel.
    TapCard("6_clubs", 0.2);

    // Opened again before the closed panel was put back, it must stay above the board.
    Tap("ButtonOptions");
    Wait(1);
    EXPECT_TRUE(CanTap("DialogLayer/Settings/ButtonExit"));
    // The tap on the pile closes the panel and draws nothing, so the 5 is still open; the next tap
    // reaches the board again.
    Draw();
    EXPECT_EQ(OpenName(), "5_hearts");
    EXPECT_FALSE(CanTap("ButtonExit"));
    TapCard("6_clubs");
    EXPECT_EQ(OpenName(), "6_clubs");
}

TEST_F(BoardTest, ThePressThatClosesTheOptionsSpendsNothingOnTheBoardsButtons) {
    for (const std::string_view button : {"ButtonBoosterJoker", "ButtonUndo"}) {
        SCOPED_TRACE(button);
        Stop();
        Play({.cards = {{"6_clubs", 200}, {"9_clubs", 500}}, .forced = "5_hearts"});
        // Past the free first use, each press pays.
        Profile().SetFlag("was_used_joker");
        Profile().SetFlag("was_used_undo");
        // Gives the undo button a move to take back. Without one it would do nothing, whether the
        // panel was open or not.
        TapCard("6_clubs");
        const auto stock = [] {
            return Profile().GetItemCountByType(ItemViewType::Joker) + Profile().GetItemCountByType(ItemViewType::Undo);
        };
        const int items = stock();
        const int coins = Profile().Coins();

        Tap("ButtonOptions");
        Wait(0.5);
        Tap(button);
        Wait(1);
        EXPECT_FALSE(CanTap("ButtonExit"));
        EXPECT_EQ(OpenName(), "6_clubs");
        EXPECT_EQ(stock(), items);
        EXPECT_EQ(Profile().Coins(), coins);

        // Once the options are closed, the button answers.
        Tap(button);
        Wait(1);
        // A joker covers the 6 and an undo takes it away, so the open name changes for both
        // buttons.
        EXPECT_NE(OpenName(), "6_clubs");
        // The price is an item if the profile has one and coins if not, so a fall in either will
        // do.
        EXPECT_TRUE(stock() < items || Profile().Coins() < coins) << "and pays";
    }
}

TEST_F(BoardTest, ThePressThatClosesTheOptionsEndsNoTurn) {
    // The one card in the deck is the open one, so the pile is empty and the turn can be ended
    // from the start.
    Play({.cards = {{"6_clubs"}}, .forced = "5_hearts", .deckCount = 1});
    const int results = Profile().CurrentCountGameResult();
    Tap("ButtonOptions");
    Wait(0.5);
    Tap("ButtonEndTurn");
    Wait(1.5);
    EXPECT_FALSE(CanTap("ButtonExit"));
    EXPECT_EQ(Dialogs().CountDialogs(), 0);
    EXPECT_EQ(Profile().CurrentCountGameResult(), results) << "no loss is booked";

    Tap("ButtonEndTurn");
    EXPECT_TRUE(WaitForDialog(DialogType::Lose));
    // A loss lowers this count and a win raises it, which is how the check above can tell that no
    // loss was booked.
    EXPECT_LT(Profile().CurrentCountGameResult(), results);
}

TEST_F(BoardTest, WhileTheLastCardsLeaveNothingOnTheBoardTakesTheWonLevelBack) {
    // Neither an adding card left on the board nor a pair that is still unlocking blocks the buttons or the pile.
    struct Ending {
        std::string_view what;
        std::vector<TestCard> cards;
        // Makes the move that wins the level, and returns after 0.05 seconds, while its animation
        // still runs.
        std::function<void()> finish;
        // True while that move is still playing out. It is checked after the press, because a
        // press that came later would prove nothing.
        std::function<bool()> leaving;
    };
    const std::vector<Ending> endings{
        {"the last card flies",
         {{"add_cards_2"}, {"6_clubs"}},
         [this] { TapCard("6_clubs", 0.05); },
         [] { return Piles().OpenedDeckCard()->OnFlyAction; }},
        {"the last pair unlocks",
         {{"card_key", 300}, {"card_lock", 800}, {"6_clubs"}},
         [this] {
             TapCard("6_clubs");
             TapCard("card_key", 0.05);
         },
         [] { return CardNamed("card_lock").WillBeUnlocked; }},
    };
    struct Press {
        std::string_view what;
        std::function<void()> press;
        // With one card the pile is empty and the end turn button is on offer. The press on the
        // pile needs a second one, or there would be nothing to draw.
        int deckCount = 1;
    };
    const auto tap = [this](std::string_view button) {
        // The name is a view of a string literal, so the stored lambda may keep it after this call
        // has returned.
        return [this, button] {
            // The undo button is still sliding in.
            ASSERT_TRUE(WaitUntil([button] { return CanTap(button); }, 0.3));
            Tap(button);
        };
    };
    const std::vector<Press> presses{
        {"end turn", tap("ButtonEndTurn")}, {"joker", tap("ButtonBoosterJoker")}, {"undo", tap("ButtonUndo")},
        {"options", tap("ButtonOptions")},  {"pile", [this] { Draw(0); }, 2},
    };
    for (const Ending& ending : endings) {
        for (const Press& p : presses) {
            SCOPED_TRACE(testing::Message() << ending.what << ", " << p.what);
            Stop();
            Player.joker = 1;
            Player.undo = 1;
            Play({.cards = ending.cards, .forced = "5_hearts 9_hearts", .deckCount = p.deckCount});
            // With the free uses marked as spent, a joker or an undo that got through would take
            // its item, and the counts of 1 below would show it.
            Profile().SetFlag("was_used_joker");
            Profile().SetFlag("was_used_undo");
            const int coins = Profile().Coins();
            const int results = Profile().CurrentCountGameResult();

            ending.finish();
            p.press();
            ASSERT_TRUE(ending.leaving()) << "pressed too late";
            Wait(0.2);
            EXPECT_FALSE(CanTap("ButtonExit")) << "the options would offer to leave a won level";
            EXPECT_TRUE(WaitForDialog(DialogType::Win));
            EXPECT_EQ(Dialogs().GetDialogByType(DialogType::Lose), nullptr);
            // A win counts up from zero at the least: 3 becomes 4, but -2 becomes 1.
            EXPECT_EQ(Profile().CurrentCountGameResult(), std::max(results, 0) + 1) << "a win, and no loss";
            EXPECT_EQ(Profile().GetItemCountByType(ItemViewType::Joker), 1);
            EXPECT_EQ(Profile().GetItemCountByType(ItemViewType::Undo), 1);
            EXPECT_THAT(NamesOf(Piles().OpenedCards()), ElementsAre("5_hearts", "6_clubs")) << "nothing drawn or added";
            const LevelReward& reward = Board().GetLevelReward();
            // The win pays the stake, the runs and the leftover cards; a button that had charged
            // coins would break the sum.
            EXPECT_EQ(Profile().Coins(),
                      coins + reward.StartLevelCoins + reward.LevelCollectedCoins + reward.FromDeckCardsCoins);
        }
    }
}

TEST_F(BoardTest, APressBesideOrBelowTheOpenOptionsClosesThemButNotOneAboveThem) {
    Play({.cards = {{"6_clubs"}}});
    const Node& panel = *Board().GetNode().FindDescendant("Settings");
    // Offsets from the panel's position, with y upwards: 30 above it leaves the options open,
    // while 120 to the left and 100 down, or 700 straight down, closes them.
    for (const auto& [offset, closes] :
         {std::pair{Vec2(0, 30), false}, {Vec2(-120, -100), true}, {Vec2(0, -700), true}}) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
        Tap("ButtonOptions");
        Wait(0.6);
        ASSERT_TRUE(CanTap("ButtonExit"));
        Game().Tap(panel.Position() + offset);
        Wait(0.6);
        EXPECT_EQ(CanTap("ButtonExit"), !closes);
        // Where the press left the panel open, its own button shuts it, so that each round starts
        // with the options closed.
        if (!closes) Tap("ButtonOptions");
        Wait(0.6);
    }
}

TEST_F(BoardTest, ATallBoardStartsAtItsFootFollowsTheMovesAndGoesBackOnUndo) {
    // In the level file y grows downwards, so the 6 at 1500 is the foot of the board and the
    // random card at -100 its top.
    Play({.cards = {{"random_card", 540, -100}, {"7_clubs", 540, 1100}, {"6_clubs", 540, 1500}}, .forced = "5_hearts"});
    const Card& top = CardNamed("random_card");
    const Vec2 foot = TapPointOf(CardNamed("6_clubs"));
    EXPECT_NEAR(CardNamed("6_clubs").GetBottomPositionDummy().y, -600, 0.1);
    EXPECT_FALSE(top.Opened || Board().IsCardAvailable(top));

    TapCard("6_clubs", 1.5);
    // The 7 lay 400 file pixels above the 6. The board has come down by as much, and the 7 stands
    // where the 6 stood.
    EXPECT_NEAR(TapPointOf(CardNamed("7_clubs")).y, foot.y, 0.1);
    TapCard("7_clubs", 1.5);
    EXPECT_TRUE(top.Opened && top.UpperCard);
    EXPECT_NEAR(top.GetTopPositionDummy().y, 660 - 20, 0.1);

    Undo(1.5);
    Undo(1.5);
    // Each undo scrolls back as well as returning its card, so after both the 6 lies at its first
    // height again.
    EXPECT_NEAR(TapPointOf(CardNamed("6_clubs")).y, foot.y, 0.1);
    EXPECT_FALSE(top.Opened);
}

TEST_F(BoardTest, OnATallBoardACardThatUndoTakesBackInMidFlightComesBackWhite) {
    // The 6 lies near the top of the band and the 2 above it, out of sight, so that every move scrolls the board, if
    // only to where it stands.
    Play({.cards = {{"2_spades", 150, -100}, {"6_clubs", 540, 480}, {"9_spades", 900, 1500}}, .forced = "5_hearts"});
    const Card& card = CardNamed("6_clubs");
    ASSERT_TRUE(Board().IsCardAvailable(card));
    // Its way to the pile carries it above the band, and the undo takes it from there.
    TapCard("6_clubs", 0.15);
    Undo(2);
    ASSERT_TRUE(Board().IsCardAvailable(card));
    EXPECT_TRUE(card.UpperCard);
    // A card that isn't free is drawn with a darker tint, so a red part of 1 means that the card
    // has its full colour back.
    EXPECT_EQ(card.GetNode().Find("Body/Picture")->Get<Image>()->Tint.r, 1);
}

TEST_F(BoardTest, ATallBoardThatFitsItsBandStillShowsItsDeck) {
    // Play is itself part of the check: it waits until the deck is shown, and would time out if
    // the deck waited for a scroll that this board doesn't need.
    Play({.cards = {{"6_clubs", 300, -100}, {"random_card", 700, 200}}, .forced = "5_hearts"});
    EXPECT_EQ(OpenName(), "5_hearts");
    EXPECT_TRUE(CardNamed("random_card").Opened);
}

TEST_F(BoardTest, ATallBoardScrollsWhenItsLastCardInSightLeavesWithoutAMove) {
    Play({.cards = {{"random_card", 540, -500}, {"6_clubs", 540, 1500}}});
    Board().DiscardCard(CardNamed("6_clubs"));
    // No move was made, so the scroll has to follow from the card's leaving. Without it the random
    // card would stay out of sight and the level could not go on.
    Wait(2);
    EXPECT_TRUE(CardNamed("random_card").UpperCard);
}

TEST_F(BoardTest, ACardOutOfSightHidesTheCardAboveItInTheListOnceItIsDrawnInFront) {
    Play({.cards = {{"random_card", 800, -100}, {"8_hearts", 300, 400}, {"7_clubs", 300, 510}, {"6_clubs", 800, 1500}},
          .forced = "5_hearts"});
    Card& onTop = CardNamed("7_clubs");
    Card& underCard = CardNamed("8_hearts");
    Node& under = underCard.GetNode();
    // The 8 lies above the visible band. The 7 comes later in the level and so is drawn over it,
    // which keeps the 7 free for now.
    ASSERT_FALSE(Board().CheckCardWithinSightOf(underCard));
    ASSERT_TRUE(Board().IsCardAvailable(onTop));

    // An index past the last child puts the 8 in front of its siblings. The drawing order changes,
    // but the board's own list of cards does not.
    under.SetSiblingIndex(under.Parent()->ChildCount());
    EXPECT_FALSE(Board().CheckCardWithinSightOf(onTop));
    EXPECT_FALSE(Board().IsCardAvailable(onTop));
    // Each recolouring sees where the cards lie then: moved down into the band it hides nothing, and back it does. In
    // flight it hides nothing either.
    const Image& picture = *onTop.GetNode().Find("Body/Picture")->Get<Image>();
    const Vec2 aboveTheBand = under.Position();
    struct Case {
        const char* name;
        float down;
        bool inFlight;
        bool isFree;
    };
    for (const auto& [name, down, inFlight, isFree] :
         {Case{"in sight", 200, false, true}, Case{"out of sight", 0, false, false}, Case{"in flight", 0, true, true},
          Case{"in sight again", 200, false, true}}) {
        SCOPED_TRACE(name);
        // Measured from the first place each time, so the shifts of the cases don't add up.
        under.SetPosition(aboveTheBand - Vec2(0, down));
        underCard.OnFlyAction = inFlight;
        Board().SetCardsColor();
        EXPECT_EQ(Board().IsCardAvailable(onTop), isFree);
        underCard.OnFlyAction = false;
        // The new colour fades in, so the tint can be compared only once the fade has ended.
        Wait(0.6);
        EXPECT_EQ(picture.Tint.r == 1, isFree);
        // A hidden card must also lose its mark as an upper card. For a free one nothing is asked
        // of the mark here.
        EXPECT_TRUE(isFree || !onTop.UpperCard);
    }
}

TEST_F(BoardTest, AfterAScrollACardThatACardOutOfSightInFrontLiesOnFadesAndTurnsFaceDown) {
    Play({.cards = {{"random_card", 800, -100},
                    {"8_hearts", 300, 260},
                    {"7_clubs", 300, 455},
                    {"9_spades", 800, 1400},
                    {"6_clubs", 800, 1500}},
          .forced = "5_hearts"});
    const Card& onTop = CardNamed("7_clubs");
    Node& under = CardNamed("8_hearts").GetNode();
    ASSERT_TRUE(onTop.Opened && onTop.CardWithinSightOf);

    // The scroll after the move leaves the card in front above the band.
    under.SetSiblingIndex(under.Parent()->ChildCount());
    // With the 6 gone the 9 is the lowest card. It lies just 100 file pixels higher, so the board
    // comes down by no more than that.
    TapCard("6_clubs", 2);
    // Changing the drawing order called nothing on the board, so it is the move and its scroll
    // that have to notice the card in front and turn the 7 down again.
    EXPECT_FALSE(onTop.CardWithinSightOf);
    EXPECT_FALSE(onTop.Opened);
}

}  // namespace
}  // namespace lake
