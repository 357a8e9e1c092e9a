/*
 * Drives the tutorial dialog with steps written as JSON and checks how it holds, lifts and gives
 * back what is on the board. PlaySteps deals a board and opens the steps on it, while StartSteps
 * opens them on whatever board is there. WaitForStep must come before a tap that is meant to end a
 * step, as earlier taps are ignored. Several tests look shortly before and shortly after the half
 * second that a step's objects stay up after the tap.
 */
#include <fmt/format.h>

#include "drive/BoardState.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Group.h"
#include "tutorial/TutorialTest.h"

namespace lake {
namespace {

class TutorialDialogTest : public TutorialTest {
protected:
    /// Opens a tutorial of the level board with those steps, by default on a board with a 4 and a 9 to an open 3.
    void PlaySteps(std::string_view steps, const TestLevel& level = kFourAndNine) {
        Play(level);
        StartSteps(steps);
    }

    static void StartSteps(std::string_view steps, std::string_view name = "own") {
        // Doubled braces are literal ones for fmt. A step that says nothing of needSkipByClick
        // goes on at a tap.
        const std::string text = fmt::format(R"({{"tutorials": [{{"name": "{}", "nameBoard": "GameBoard",
            "needUnlockLayersAfterClosed": true, "steps": [{}]}}]}})",
                                             name, steps);
        // The parsed catalogue is gone at the end of this statement, so the dialog can't rely on
        // it to stay.
        Dialogs().StartTutorialDialog(TutorialDialogEditorInfo(ParseJson(text).root).TutorialInfos().front());
    }

    static inline const TestLevel kFourAndNine{.cards = {{"4_clubs", 300}, {"9_spades", 700}}, .forced = "3_hearts"};

    // Only for use while a tutorial is playing, as Playing() is null once it has closed.
    [[nodiscard]] static float TapLabelAlpha() {
        return TutorialDialog::Playing()->GetNode().FindDescendant("TapToContinue")->Get<Group>()->Alpha;
    }

    [[nodiscard]] static SortingLayer LayerOf(const Node& node) { return WidgetStateOf(node).sorting.layer; }
};

TEST_F(TutorialDialogTest, SkipEndsTheStoryOnceWheneverAndHoweverOftenItIsTapped) {
    // In the first step, as its picture leaves, as the next comes, and as the text changes.
    for (const double sinceTap : {-1.0, 0.1, 0.5, 0.95}) {
        SCOPED_TRACE(sinceTap);
        Player = ProfileAtLevel(1);
        Forget("tutorial_first_launch_game");
        Start(Player);
        ASSERT_TRUE(WaitForStep());
        // The point is taken while the button is known to be reachable, and both taps below go
        // there whatever the dialog is doing by then.
        const Vec2 skip = ReachableButtons("SkipButton").at(0).point;
        if (sinceTap > 0) Game().Tap({});
        Wait(sinceTap);
        Game().Tap(skip);
        Game().Tap(skip);

        EXPECT_FALSE(Tutorials()->WasInitialized());
        ASSERT_TRUE(WaitForNoDialog());
        // Long enough for a second ending, set off by the second tap, to show itself in the fade
        // or in a new dialog.
        Wait(2);
        EXPECT_EQ(Dialogs().DialogFadeCg->Alpha, 0);
        EXPECT_TRUE(Profile().IsHaveFlag("tutorial_first_launch_game"));
        Tap("ButtonPlay");
        EXPECT_TRUE(WaitForDialog(DialogType::LevelStart));
        EXPECT_FALSE(Tutorials()->WasInitialized());
    }
}

TEST_F(TutorialDialogTest, TheStoryStaysDimmedThroughItsCutScene) {
    Player = ProfileAtLevel(1);
    Forget("tutorial_first_launch_game");
    Start(Player);
    for (int picture = 0; picture < 3; ++picture) {
        ASSERT_TRUE(WaitForStep());
        Game().Tap({0, 600});
    }
    ASSERT_EQ(Tutorials()->CurrentStep()->Name, "Backstory 3");
    // It settles once the cut scene has played.
    float faintest = 1;
    // The condition also gathers the lowest fade seen, so a short flash of the bright screen
    // during the cut scene is caught and not just the state at its end.
    ASSERT_TRUE(WaitUntil([&faintest] {
        faintest = std::min(faintest, Dialogs().DialogFadeCg->Alpha);
        return TutorialDialog::Playing()->IsStepCompleted();
    }));
    EXPECT_GT(faintest, 0.5f);
}

TEST_F(TutorialDialogTest, TheTapLabelStaysUpFromOneTapStepToTheNextLeavesForAnObjectStepAndGoesWithThePanel) {
    PlaySteps(R"({"textId": 55}, {"textId": 55},
                 {"textId": 55, "needSkipByClick": false, "objectForInteraction": "9_spades"}, {"textId": 55})");
    ASSERT_TRUE(WaitForStep());
    // The label comes up some time after the step has settled.
    Wait(2.5);
    ASSERT_EQ(TapLabelAlpha(), 1);

    Game().Tap({0, 600});
    float faintest = 1;
    // Three seconds at 60 frames each, read frame by frame, so that even a brief dip between the
    // two steps fails.
    for (int frame = 0; frame < 180; ++frame) {
        Wait(1.0 / 60);
        faintest = std::min(faintest, TapLabelAlpha());
    }
    EXPECT_EQ(faintest, 1);

    Game().Tap({0, 600});
    EXPECT_TRUE(WaitUntil([] { return TapLabelAlpha() == 0; }, 1.5));
    EXPECT_FALSE(Tutorials()->CurrentStep()->NeedSkipByClick);

    Game().Tap(HandPoint().value());
    ASSERT_TRUE(WaitForStep());
    Wait(2.5);
    // Taken now because Playing() is null after the last tap, while the label is still there on
    // the closing panel.
    const Group& label = *TutorialDialog::Playing()->GetNode().FindDescendant("TapToContinue")->Get<Group>();
    ASSERT_EQ(label.Alpha, 1);
    Game().Tap({0, 600});
    Wait(0.2);
    ASSERT_EQ(TutorialDialog::Playing(), nullptr);
    // The label doesn't fade by itself but leaves at full strength together with the panel.
    EXPECT_EQ(label.Alpha, 1);
}

TEST_F(TutorialDialogTest, WhatAStepShowedGoesBackHalfASecondAfterTheTapAndStaysHeldByTheNextStep) {
    PlaySteps(R"({"textId": 55, "objectForFocus": "OpenCardOfDeck", "enableLockAllCardsOnBoard": true},
                 {"textId": 55, "objectForFocus": "BombCard", "enableLockAllCardsOnBoard": true},
                 {"textId": 55, "enableLockAllCardsOnBoard": true}, {"textId": 55})",
              {.cards = {{"random_card_bomb", 540, 900, 9}, {"4_clubs", 200}}, .forced = "joker"});
    // The open card belongs to no step's hold.
    ASSERT_TRUE(WaitForStep());
    Game().Tap({0, 600});
    ASSERT_TRUE(WaitForStep());
    // The step locks the cards on the board, and the open card it shows is not one of them.
    EXPECT_FALSE(Piles().OpenedDeckCard()->EnabledLockCard());

    Card& bomb = CardNamed("random_card_bomb");
    ASSERT_TRUE(bomb.ForTutorialFocus);

    Game().Tap({0, 600});
    // 0.3 seconds after the tap the bomb is still lifted, and after 0.6 it is back, which puts the
    // change at about half a second.
    Wait(0.3);
    EXPECT_TRUE(bomb.ForTutorialFocus);
    EXPECT_EQ(bomb.GetSortingLayerName(), SortingLayer::DialogLayer);
    Wait(0.3);
    EXPECT_FALSE(bomb.ForTutorialFocus);
    EXPECT_EQ(bomb.GetSortingLayerName(), SortingLayer::CardLayer);

    // The tap that goes on from the next step, which holds every card, doesn't play it.
    EXPECT_TRUE(bomb.EnabledLockCard());
    ASSERT_TRUE(WaitForStep());
    TapCard("random_card_bomb");
    // Any card can go on a joker, so the bomb would have been played here had it been free.
    EXPECT_EQ(OpenName(), "joker");
    ASSERT_TRUE(WaitForStep());
    Game().Tap({0, 600});
    ASSERT_TRUE(WaitForNoDialog());
    // With the tutorial closed the same tap does play it.
    TapCard("random_card_bomb");
    EXPECT_NE(OpenName(), "joker");
}

TEST_F(TutorialDialogTest, ACardThatGoesBackStaysFreeForTheStepThatWaitsForATapOnIt) {
    // The four covers the bomb, so the bomb's step lifts both; the next step, having no text, is ready at once.
    PlaySteps(R"({"textId": 55, "objectForFocus": "BombCard", "enableLockAllCardsOnBoard": true},
                 {"needSkipByClick": false, "objectForInteraction": "4_clubs", "enableLockAllCardsOnBoard": true})",
              {.cards = {{"random_card_bomb", 540, 900, 9}, {"4_clubs", 540, 800}}, .forced = "3_hearts"});
    ASSERT_TRUE(WaitForStep());
    ASSERT_EQ(CardNamed("4_clubs").GetSortingLayerName(), SortingLayer::DialogLayer);
    Game().Tap({0, 600});
    ASSERT_TRUE(WaitForStep());

    // The four goes back half a second after the tap, when the second step is already waiting for
    // it. Going back must not lock the card again or the step could not be ended.
    Wait(1);
    TapCard("4_clubs");
    EXPECT_EQ(OpenName(), "4_clubs");
    EXPECT_TRUE(WaitForNoDialog());
}

TEST_F(TutorialDialogTest, ACoveredCardInFocusTurnsWhiteOnlyWhenTheStepHoldsNoCard) {
    for (const bool holdsEveryCard : {true, false}) {
        SCOPED_TRACE(holdsEveryCard);
        // The four covers the bomb, which is grey on the board.
        PlaySteps(fmt::format(R"({{"textId": 55, "objectForFocus": "BombCard", "enableLockAllCardsOnBoard": {}}})",
                              holdsEveryCard),
                  {.cards = {{"random_card_bomb", 540, 900, 9}, {"4_clubs", 540, 800}}, .forced = "3_hearts"});
        ASSERT_TRUE(WaitForStep());
        Wait(1);
        const Card& bomb = CardNamed("random_card_bomb");
        ASSERT_EQ(bomb.GetSortingLayerName(), SortingLayer::DialogLayer);
        // Red at 1 means an untinted picture. The bomb keeps its grey while the step locks the
        // cards and loses it when the step does not.
        EXPECT_EQ(bomb.GetNode().Find("Body/Picture")->Get<Image>()->Tint.r == 1, !holdsEveryCard);
        Game().Tap({0, 600});
        ASSERT_TRUE(WaitForNoDialog());
    }
}

TEST_F(TutorialDialogTest, ThePanelKeepsItsPlaceFromStepToStepAndGlidesOnlyOffWhatAStepLifts) {
    PlaySteps(R"({"textId": 55})");
    ASSERT_TRUE(WaitForStep());
    // Measured on a step without a shift, as the base for the 290 below.
    const float authoredBottom = TutorialDialog::Playing()->Panel().Bounds().min.y;
    Game().Tap({0, 600});
    ASSERT_TRUE(WaitForNoDialog());

    // The four lies where the panel is shown, above the bottom HUD.
    PlaySteps(R"({"textId": 55, "shiftDialog": [0, 290]}, {"textId": 55, "shiftDialog": [0, 700]},
                 {"textId": 55, "needSkipByClick": false, "objectForInteraction": "4_clubs"})",
              {.cards = {{"4_clubs", 540, 1400}, {"9_spades", 300, 500}}, .forced = "3_hearts"});
    ASSERT_TRUE(WaitForStep());
    const TutorialPanel& panel = TutorialDialog::Playing()->Panel();
    const Rect shown = panel.Bounds();
    // Taken while the card lies on the board, before the third step lifts it.
    const Rect card = CardNamed("4_clubs").GetNode().WorldBounds();
    EXPECT_NEAR(shown.min.y, authoredBottom + 290, 0.01f);
    // Without this overlap the panel would have no reason to move, and the last checks would prove
    // nothing.
    ASSERT_FALSE(shown.Intersection(card).IsEmpty());

    Game().Tap({0, 600});
    ASSERT_TRUE(WaitForStep());
    Wait(0.5);
    // The second step asks for a shift of 700, but an open panel stays where the first step put
    // it.
    EXPECT_EQ(panel.Bounds().min.y, shown.min.y);

    Game().Tap({0, 600});
    ASSERT_TRUE(WaitForStep());
    Wait(0.5);
    EXPECT_TRUE(panel.Bounds().Intersection(card).IsEmpty());
    EXPECT_GE(panel.Bounds().min.y, Screen::SafeArea().min.y);
    EXPECT_LE(panel.Bounds().max.y, Screen::SafeArea().max.y);
}

TEST_F(TutorialDialogTest, TheComboBarActsOutItsRowUntilHalfASecondAfterTheTap) {
    Play(kFourAndNine);
    StartSteps(R"({"textId": 55, "objectForFocus": "ComboBar", "enableComboBar": true},
                  {"textId": 55, "enableComboBar": true})",
               "combo_bar");
    ASSERT_TRUE(WaitForStep());
    const Node& bar = *Board().GetComboBard();
    const Node& trough = *bar.FindDescendant("Trough");
    const Animator& animator = *bar.Get<Animator>();
    Wait(0.5);
    ASSERT_EQ(animator.StateName(), "combo_tutorial");

    Game().Tap({0, 600});
    // At 0.4 seconds the bar is still acting and lifted, at 0.6 it is plain and back on its layer,
    // even though the second step enables the bar too.
    Wait(0.4);
    EXPECT_EQ(animator.StateName(), "combo_tutorial");
    EXPECT_EQ(LayerOf(trough), SortingLayer::DialogLayer);
    Wait(0.2);
    EXPECT_EQ(animator.StateName(), "plain");
    EXPECT_EQ(LayerOf(trough), SortingLayer::CardLayer);
}

TEST_F(TutorialDialogTest, TheBoardsButtonsStayAboveTheDimmingHalfASecondAfterTheTap) {
    for (const char* button : {"JokerButton", "UndoButton"}) {
        SCOPED_TRACE(button);
        Play(kFourAndNine);
        // A played card gives the undo button something to take back.
        TapCard("4_clubs");
        StartSteps(fmt::format(R"({{"textId": 55, "needSkipByClick": false, "objectForInteraction": "{}",
                                    "enableJoker": true, "enableUndo": true, "enableFade": true}}, {{"textId": 55}})",
                               button));
        ASSERT_TRUE(WaitForStep());
        ASSERT_FALSE(Tutorials()->CurrentStep()->NeedSkipByClick);
        // Kept from here on, since the tutorial's own pointer belongs to the current step and the
        // button is still watched after that step has ended.
        const Node& lifted = *Tutorials()->ObjectForInteraction;
        ASSERT_EQ(LayerOf(lifted), SortingLayer::DialogLayer);

        Game().Tap(HandPoint().value());
        Wait(0.3);
        EXPECT_EQ(LayerOf(lifted), SortingLayer::DialogLayer);
        Wait(0.3);
        EXPECT_NE(LayerOf(lifted), SortingLayer::DialogLayer);
        ASSERT_TRUE(WaitForStep());
        Game().Tap({0, 600});
        ASSERT_TRUE(WaitForNoDialog());
    }
}

TEST_F(TutorialDialogTest, ASoftStopLetsTheObjectRestInsteadOfPulsing) {
    for (const bool softStop : {false, true}) {
        SCOPED_TRACE(softStop);
        PlaySteps(R"({"textId": 55, "needSkipByClick": false, "objectForInteraction": "9_spades"})");
        ASSERT_TRUE(WaitForStep());
        const Node& card = CardNamed("9_spades").GetNode();
        // The size at the start of the step, against which a second and a half of frames is
        // compared.
        const float rest = card.Scale().x;
        if (softStop) TutorialDialog::Playing()->SoftStopFocusOnObjectInteraction();
        float largest = rest;
        for (int frame = 0; frame < 90; ++frame) {
            Wait(1.0 / 60);
            largest = std::max(largest, card.Scale().x);
        }
        // A pulsing card grows past its size at rest at least once; after a soft stop it may
        // shrink back but not grow.
        EXPECT_EQ(largest > rest, !softStop);
        Game().Tap(HandPoint().value());
        ASSERT_TRUE(WaitForNoDialog());
    }
}

TEST_F(TutorialDialogTest, OneWithoutStepsClosesAtOnce) {
    PlaySteps("");
    // With no step to show, the tutorial is over before the call returns, and only its dialog
    // still needs a moment to go.
    EXPECT_FALSE(Tutorials()->WasInitialized());
    EXPECT_TRUE(WaitUntil([] { return Dialogs().CountDialogs() == 0; }, 1));
    TapCard("4_clubs");
    EXPECT_EQ(OpenName(), "4_clubs");
}

TEST_F(TutorialDialogTest, AStepGoesOnWhenWhatItLiftedIsDestroyedOrNeverComes) {
    PlaySteps(R"({"needSkipByClick": false, "objectForInteraction": "9_spades"},
                 {"needSkipByClick": false, "objectForInteraction": "ButtonBuy"},
                 {"objectForFocus": "OpenCardOfDeck"})");
    ASSERT_TRUE(WaitForStep());
    // The first step loses its card, and the second asks for a button that isn't there. Both are
    // passed over without a tap, so the wait ends at the third, the only one that goes on by a
    // tap.
    Board().DiscardCard(CardNamed("9_spades"));
    ASSERT_TRUE(WaitUntil([] { return Tutorials()->CurrentStep()->NeedSkipByClick; }));
    Wait(1);

    Game().Tap({0, 600});
    // The restart comes while the open card is still lifted, so giving it back has to cope with a
    // card that no longer exists.
    Board().RestartBoard(false, 0);
    EXPECT_TRUE(WaitForNoDialog());
}

TEST_F(TutorialDialogTest, OnlyATapOnItsObjectEndsAStepAndOnlyOnceTheStepHasSettled) {
    PlaySteps(R"({"textId": 55, "enableLockAllCardsOnBoard": true},
                 {"textId": 55, "needSkipByClick": false, "objectForInteraction": "OpenCardOfDeck",
                  "enableLockAllCardsOnBoard": true, "enableOptions": true})");
    Wait(0.1);
    // A tenth of a second in, the step hasn't settled, and the tap must be lost rather than saved
    // up.
    Game().Tap({});
    EXPECT_TRUE(Tutorials()->CurrentStep()->NeedSkipByClick);
    ASSERT_TRUE(WaitForStep());
    Game().Tap({0, 600});
    ASSERT_TRUE(WaitForStep());

    const Vec2 hand = HandPoint().value();
    // None of these may end the step or change the open card: a card on the board, the closed
    // pile, or a drag that merely finishes on the right spot. The options button stays out of
    // reach as well, although the step enables it.
    TapCard("4_clubs");
    Draw();
    EXPECT_THAT(ReachableButtons(), testing::IsEmpty());
    Game().Drag(hand + Vec2(300, 0), hand, 0.2f);
    EXPECT_EQ(OpenName(), "3_hearts");
    EXPECT_TRUE(Tutorials()->WasInitialized());
    Game().Tap(hand);
    EXPECT_FALSE(Tutorials()->WasInitialized());
}

TEST_F(TutorialDialogTest, ItGivesWayWhenTheDrawThatOpenedItSetsOffABomb) {
    Forget("tutorial_missed_move");
    // The bomb has 1 left, where other tests give it 9, so the first draw sets it off. That draw
    // also misses the move of the four onto the three, which is what opens the tutorial.
    Play({.cards = {{"4_clubs", 300}, {"random_card_bomb", 700, 900, 1}}, .forced = "3_hearts"});
    Draw();
    ASSERT_TRUE(WaitForDialog(DialogType::LevelStart));
    // The button can be tapped only if the tutorial has left nothing in front of the dialog.
    Tap("ButtonPlay");
    // It was cut short, so it doesn't count as seen and can open again.
    EXPECT_FALSE(Profile().IsHaveFlag("tutorial_missed_move"));
}

}  // namespace
}  // namespace lake
