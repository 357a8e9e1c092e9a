/*
 * Plays runs of red and black cards on the boosters level and checks what the combo bar pays for
 * them, and how its shield, its undo and its tutorial behave. The tests rename the last upper card
 * before each tap, so they choose the colors of a run, and cheat mode lets any free card be
 * played. The counts read from the piles grow through a test, so later expectations include
 * earlier prizes.
 */
#include "board/combo/ComboView.h"
#include "board/markers/MarkedCardsTest.h"
#include "live/battlepass/BattlePass.h"
#include "live/battlepass/BattlePassBox.h"
#include "live/common/LiveEvents.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"

namespace lake {
namespace {

class ComboTest : public MarkedCardsTest {
protected:
    /// Every free card plays.
    void DealAnyOrder(bool withShield = false) {
        // The shield is asked for in the hook, which runs before the level is entered, while cheat
        // mode is set once the board has been dealt.
        Deal("boosters", [withShield] { Board().NeedShieldOnStart = withShield; });
        Board().CheatMode = true;
    }
    /// One card for each letter, 'r' red and 'b' black.
    void PlayColors(std::string_view colors) const {
        for (const char color : colors) {
            // The last upper card is looked up anew for each letter, because the tap before has
            // taken the former one away.
            Card& card = *Board().GetUpperCards().back();
            card.Name = color == 'r' ? "9_hearts" : "9_spades";
            TapCard(card, 0.9);
        }
    }

    static ComboController& Combo() { return Board().GetComboController(); }
    static std::ptrdiff_t JokersInPile() {
        return std::ranges::count_if(Piles().ClosedCards(), [](const auto& card) { return card->IsJoker(); });
    }
};

TEST_F(ComboTest, RunsOfSixFiveAndFourPayCardsAndThenJokersDoubledForOneColor) {
    DealAnyOrder();
    PlayColors("rrrrr");
    EXPECT_EQ(Piles().CountAddedCardsFromComboBar(), 0);
    PlayColors("r");
    EXPECT_EQ(Piles().CountAddedCardsFromComboBar(), 2);
    // A run of five closed by a red card is of mixed color and pays a single card, 2 + 1 = 3.
    PlayColors("bbbbr");
    EXPECT_EQ(Piles().CountAddedCardsFromComboBar(), 3);
    EXPECT_EQ(JokersInPile(), 0);
    // Four of one color double the joker prize to two, and the run length stays at four from here
    // on.
    PlayColors("bbbb");
    EXPECT_EQ(JokersInPile(), 2);
    EXPECT_EQ(Combo().CurrentComboSteps(), 4);
}

TEST_F(ComboTest, APrizeThatLandsGivesTheDeckItsTapsBack) {
    DealAnyOrder();
    PlayColors("rrrrr");
    Card& sixth = *Board().GetUpperCards().back();
    sixth.Name = "9_hearts";
    // The short wait leaves the prize in the air, so only its landing can set the flag that is
    // cleared by hand below.
    TapCard(sixth, 0.1);
    ASSERT_EQ(Piles().CountAddedCardsFromComboBar(), 2);
    Piles().Active = false;
    ASSERT_TRUE(WaitUntil([] {
        return std::ranges::none_of(Piles().ClosedCards(), [](const auto& card) { return card->OnFlyAction; });
    }));
    EXPECT_TRUE(Piles().Active);
}

TEST_F(ComboTest, EachPrizeSendsThePassItsKeyDoubledWithThePrize) {
    Player = ProfileAtLevel(60);
    Deal("boosters", [] { Profile().GenerateBattlePassInfo(); });
    Board().CheatMode = true;
    PlayColors("rrrrrrbbbbr");
    // Six reds pay double and the mixed five pay once, hence 2 + 1 = 3 keys.
    EXPECT_EQ(CurrentBattlePass().BattlePassBox->CollectedProgressInLevel, 3);
}

TEST_F(ComboTest, UndoGivesTheRunBackButNeverAPrize) {
    DealAnyOrder();
    PlayColors("rb");
    Draw();
    EXPECT_EQ(Combo().CurrentActiveComboCount(), 0);
    Undo();
    EXPECT_THAT(Combo().CardsColorsInCombo(), testing::ElementsAre(CardColor::Red, CardColor::Black));

    // The restored run of two needs four more for its six. Red and black together pay one card,
    // which stays after the undo has emptied the run.
    PlayColors("rrrr");
    Undo();
    EXPECT_EQ(Combo().CurrentActiveComboCount(), 0);
    EXPECT_EQ(Piles().CountAddedCardsFromComboBar(), 1);
}

TEST_F(ComboTest, TheShieldPaysOneLifeForADrawAfterAMoveAndItsLastLifeStillHolds) {
    DealAnyOrder(true);
    PlayColors("r");
    Draw();
    // No move came since the first draw, so this one costs nothing: 5 - 1 = 4.
    Draw();
    EXPECT_EQ(Combo().ShieldCountLive, 4);
    Undo();
    Undo();
    EXPECT_EQ(Combo().ShieldCountLive, 5);

    Combo().ShieldCountLive = 1;
    PlayColors("b");
    // The last life goes on this draw, yet the red and black run of two survives it. The next draw
    // finds no shield and ends the run.
    Draw();
    EXPECT_FALSE(Combo().IsEnableShield());
    EXPECT_EQ(Combo().CurrentActiveComboCount(), 2);
    Draw();
    EXPECT_EQ(Combo().CurrentActiveComboCount(), 0);
}

TEST_F(ComboTest, UndoingADrawFromBeforeAQueuedShieldLeavesItsLives) {
    DealAnyOrder();
    Draw();
    Combo().EnableShield(true);
    Undo();
    EXPECT_EQ(Combo().ShieldCountLive, ComboController::kShieldLives);
}

TEST_F(ComboTest, TheShieldOutlastsTheBarsTutorialButNotARetry) {
    DealAnyOrder(true);
    auto& animator = *Board().GetComboBard()->Get<Animator>();
    for (const char* trigger : {"combo_tutorial", "hide"}) {
        animator.SetTrigger(trigger);
        Wait(1);
    }
    EXPECT_EQ(animator.StateName(), "shielded");

    Board().RestartBoard(false, 0);
    Wait(4);
    EXPECT_EQ(animator.StateName(), "plain");
}

TEST_F(ComboTest, APrizeHeldForTheTutorialIsASingleOneWhenTheRunIsGone) {
    DealAnyOrder();
    PlayColors("rrrrr");
    Profile().ClearFlag("tutorial_combo_bar");
    EXPECT_TRUE(Combo().IncreaseCombo(CardColor::Red));
    // The sixth red has earned a prize that waits for the tutorial. Emptying the run first makes
    // it one card instead of the two that six reds pay.
    Combo().ResetCombo(true);
    EXPECT_FALSE(Combo().NeedAddPrize);

    Profile().SetFlag("tutorial_combo_bar");
    if (Dialog* tutorial = Dialogs().GetDialogByType(DialogType::Tutorial)) tutorial->Hide();
    Wait(1);
    EXPECT_EQ(Piles().CountAddedCardsFromComboBar(), 1);
}

}  // namespace
}  // namespace lake
