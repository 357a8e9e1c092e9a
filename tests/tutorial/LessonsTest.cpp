/*
 * Sets off the catalogue's tutorials by the event that opens each of them in play, goes through
 * them and checks what they leave behind. Prepare makes a profile in which only the tutorial under
 * test is still due, Play or Start runs the game with it, and PlayThrough follows the steps. On
 * the level board, ExpectBoardIsGivenBack then checks that no lock, lifted card or disabled button
 * remains.
 */
#include <functional>
#include <string>

#include <fmt/format.h>

#include "meta/building/BuildObject.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/hub/MenuBoard.h"
#include "platform/ui/Image.h"
#include "tutorial/TutorialTest.h"

namespace lake {
namespace {

/// The catalogue's tutorials, each set off as it is in the game.
class LessonsTest : public TutorialTest {
protected:
    // It replaces Player, so further flags have to be forgotten after this call, and all of it
    // before the game is started.
    void Prepare(std::string_view name, int level = kLevel) {
        Player = ProfileAtLevel(level);
        Forget(TutorialFlag(name));
    }

    /// Three columns, with room for every start booster.
    static TestLevel PlainLevel() {
        TestLevel level{.cards = {}, .deckCount = 20};
        for (const int y : {700, 800, 900}) {
            // Twelve cards come out of this, four at each height.
            for (const int x : {180, 420, 660, 900}) level.cards.push_back({"random_card", x, y});
        }
        return level;
    }

    /// A level's own lesson, as one for a level of jokers might be, on a board where the joker is left as the only
    /// move: play the four, then the given step, which locks every card.
    TutorialDialogEditorInfo PlayUnderAJokersLesson(const std::string& secondStep) {
        Forget(TutorialFlag("joker_on_board"));
        // On the open three only the four can be played. Once it is open, the nine doesn't fit and
        // the joker is the one move left.
        Play({.cards = {{"4_clubs", 200}, {"joker", 500, 1400}, {"9_clubs", 800}}, .forced = "3_hearts"});
        return TutorialDialogEditorInfo(ParseJson(R"({"tutorials": [{"name": "jokers_level", "nameBoard": "GameBoard",
            "needUnlockLayersAfterClosed": true, "steps": [
            {"textId": 55, "needSkipByClick": false, "objectForInteraction": "4_clubs", "enableLockAllCardsOnBoard": true},
            )" + secondStep + "]}]}")
                                            .root);
    }

    /// "joker_on_board" is open: its hand plays the joker, and the tutorial is done.
    void PlayTheJokerWhereTheHandPoints() {
        ASSERT_TRUE(WaitForStep());
        Game().Tap(HandPoint().value());
        ASSERT_TRUE(WaitForNoDialog());
        EXPECT_EQ(OpenName(), "joker");
        EXPECT_TRUE(Profile().IsHaveFlag(TutorialFlag("joker_on_board")));
    }

    // Call it last, as it draws a card from the closed pile.
    void ExpectBoardIsGivenBack() const {
        ASSERT_TRUE(WaitForNoDialog());
        // What a step lifted goes back only some time after the tap, so the cards are looked at
        // once that has passed.
        Wait(1.5);
        for (const Ref<Card>& card : Board().AllCards()) {
            EXPECT_FALSE(card->EnabledLockCard());
            EXPECT_EQ(card->GetSortingLayerName(), SortingLayer::CardLayer);
        }
        EXPECT_TRUE(CanTap("ButtonOptions") && CanTap("ButtonBoosterJoker"));
        EXPECT_TRUE(Board().UndoEnabled() && Board().GetComboBard()->IsActive());
        const int closed = Piles().CardsCount();
        Draw();
        EXPECT_EQ(Piles().CardsCount(), closed - 1);
    }
};

TEST_F(LessonsTest, EachKindOfCardIsShownWhereItLies) {
    const std::vector<std::pair<std::string, std::vector<TestCard>>> kinds{
        {"Up", {{"random_card_up", 540, 1400}}},
        {"Down", {{"random_card_down", 540, 400}}},
        {"Adding", {{"add_cards_2", 540, 1200}, {"random_card", 540, 1300}}},
        {"Lock", {{"card_lock"}}},
        {"Key", {{"card_key"}}},
        {"Rope", {{"random_card_rope_1", 400, 1300}, {"random_card_rope_1", 700, 1100}}},
        {"Red", {{"card_red"}}},
        {"Black", {{"card_black"}}},
        {"Double", {{"random_card_double"}}},
        {"OpenClose", {{"random_card_open_close"}}},
        {"Victim", {{"random_card_victim"}}},
        {"Combination", {{"random_card_combination_2"}}},
        {"Bomb", {{"random_card_bomb", 540, 900, 9}}},
    };
    for (auto [name, cards] : kinds) {
        SCOPED_TRACE(name);
        Prepare(name);
        // Four more cards at the two sides, so that the board holds something besides the kind on
        // show. The list is a copy for this, as kinds is const.
        for (const int x : {110, 970}) cards.insert(cards.end(), {{"random_card", x, 500}, {"random_card", x, 600}});
        Play({.cards = cards});
        PlayThrough(name);
        ExpectBoardIsGivenBack();
    }
}

TEST_F(LessonsTest, OneOfAPairOfKindsSpeaksForBoth) {
    Prepare("Up");
    // Both tutorials are due, yet going through "Up" alone has to set the flag of "Down" as well.
    Forget("tutorial_Down");
    Play({.cards = {{"4_clubs", 200}, {"random_card_up", 500}, {"random_card_down", 800}}, .forced = "3_hearts"});
    PlayThrough("Up");
    EXPECT_TRUE(Profile().IsHaveFlag("tutorial_Down"));
}

TEST_F(LessonsTest, AKindWhoseCardsHaveLeftWaitsForAnotherLevel) {
    Prepare("Lock");
    Forget("tutorial_Key");
    Play({.cards = {{"card_lock", 200}, {"card_key", 420}, {"4_clubs", 660}, {"9_clubs", 900}}, .forced = "3_hearts"});
    PlayThrough("Lock");
    ASSERT_TRUE(WaitForNoDialog());
    // The key goes and takes the locked card with it, then the four is played, so that of the four
    // cards only the nine is left. With no key on the board its tutorial must stay shut and keep
    // its flag unset, to be shown in a later level.
    TapCard("card_key", 5);
    TapCard("4_clubs");
    ASSERT_EQ(Board().AllCards().size(), 1);
    EXPECT_EQ(Dialogs().CountDialogs(), 0);
    EXPECT_FALSE(Profile().IsHaveFlag("tutorial_Key"));
}

TEST_F(LessonsTest, TheBoardOffersItsHelpWhenTheMomentComes) {
    struct Case {
        std::string name;
        TestLevel level;
        std::function<void()> act;
    };
    // With a three open, the four is the only move, and after it there is none.
    const std::vector<TestCard> oneMove{{"4_clubs", 200}, {"9_spades", 500}, {"9_clubs", 800}};
    // Each act brings about the moment its tutorial waits for: a draw although the four could be
    // played, a board with no move left, the joker button pressed on an open joker, a draw that
    // uses up a deck of two, or a joker as the last move. The slider's tutorial needs no act, as
    // its cards lie far enough apart from the start.
    const std::vector<Case> cases{
        {"missed_move", {oneMove, "3_hearts"}, [this] { Draw(); }},
        {"joker", {oneMove, "3_hearts"}, [this] { TapCard("4_clubs"); }},
        {"repeated_joker_info", {oneMove, "joker"}, [this] { Tap("ButtonBoosterJoker"); }},
        {"buying_five_cards", {oneMove, "king_hearts queen_hearts", 2}, [this] { Draw(); }},
        {"joker_on_board",
         {{{"4_clubs", 200}, {"joker", 500, 1400}, {"9_clubs", 800}}, "3_hearts"},
         [this] { TapCard("4_clubs"); }},
        {"slider_screen", {{{"4_clubs", 540, -300}, {"9_clubs", 540, 1200}}}, [] {}},
    };
    for (const auto& [name, level, act] : cases) {
        SCOPED_TRACE(name);
        Prepare(name);
        Play(level);
        act();
        PlayThrough(name);
        // What the tutorial has the player use must cost no coins.
        EXPECT_EQ(Profile().Coins(), Player.coins);
        ExpectBoardIsGivenBack();
    }
}

TEST_F(LessonsTest, AJokerThatIsTheOnlyMoveLeftIsMarkedAtOnceForItsTutorialAndForNoneOnceItIsRetired) {
    for (const bool retired : {false, true}) {
        SCOPED_TRACE(retired);
        Player = ProfileAtLevel(kLevel);
        if (!retired) Forget(TutorialFlag("joker_on_board"));
        Play({.cards = {{"4_clubs", 200}, {"joker", 500, 1400}, {"9_clubs", 800}}, .forced = "3_hearts"});
        // No wait follows this tap, so the joker has to be marked by the time the tap returns.
        TapCard("4_clubs", 0);
        const Card& joker = CardNamed("joker");
        EXPECT_EQ(joker.ForTutorial, !retired);
        EXPECT_EQ(Tutorials()->IsPlaying("joker_on_board"), !retired);
        if (retired) continue;

        PlayTheJokerWhereTheHandPoints();
    }
}

TEST_F(LessonsTest, AJokerLeftAsTheOnlyMoveUnderALevelsOwnLessonStaysLockedUntilItsTutorialOpens) {
    // A word while every card is locked.
    const TutorialDialogEditorInfo lesson =
        PlayUnderAJokersLesson(R"({"textId": 55, "enableLockAllCardsOnBoard": true})");
    Dialogs().StartTutorialDialog(lesson.TutorialInfos().front());
    ASSERT_TRUE(WaitForStep());
    TapCard("4_clubs", 0);
    ASSERT_TRUE(WaitForStep());
    ASSERT_EQ(OpenName(), "4_clubs");
    // Time for the joker's tutorial to push in, which it must not do while the lesson is still
    // open.
    Wait(1);
    const Card& joker = CardNamed("joker");
    EXPECT_FALSE(joker.ForTutorial);
    EXPECT_TRUE(joker.EnabledLockCard());
    // A tint below 1 is the grey of a card that can't be played.
    EXPECT_LT(joker.GetNode().Find("Body/Picture")->Get<Image>()->Tint.r, 1);

    // The tap on it only ends the word.
    TapCard("joker", 0);
    ASSERT_TRUE(WaitUntil([] { return Tutorials()->IsPlaying("joker_on_board"); }));
    // The four is still the open card, so the tap that ended the word did not also play the joker.
    ASSERT_EQ(OpenName(), "4_clubs");
    EXPECT_TRUE(joker.ForTutorial);
    PlayTheJokerWhereTheHandPoints();
}

TEST_F(LessonsTest, ALevelsOwnLessonThatPlaysTheJokerLeavesNothingForItsTutorial) {
    const TutorialDialogEditorInfo lesson = PlayUnderAJokersLesson(
        R"({"textId": 55, "needSkipByClick": false, "objectForInteraction": "joker", "enableLockAllCardsOnBoard": true})");
    Dialogs().StartTutorialDialog(lesson.TutorialInfos().front());
    // Both steps wait for a tap on a card, first the four and then the joker, and the hand points
    // at each in turn.
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(WaitForStep());
        Game().Tap(HandPoint().value());
    }
    ASSERT_TRUE(WaitForNoDialog());
    EXPECT_EQ(OpenName(), "joker");
    // Playing the joker within the lesson counts as having learned it, so the flag is set and no
    // second dialog follows.
    EXPECT_TRUE(Profile().IsHaveFlag(TutorialFlag("joker_on_board")));
    Wait(2);
    EXPECT_EQ(Dialogs().CountDialogs(), 0);
}

TEST_F(LessonsTest, TheFirstFullComboBarPaysAfterItsTutorial) {
    Prepare("combo_bar", 2);
    Start(Player);
    EnterLevel();
    const int closed = Piles().CardsCount();
    // Six cards in a falling row fill the bar.
    for (const char* card : {"8_hearts", "7_clubs", "6_diamonds", "5_spades", "4_hearts", "3_clubs"}) TapCard(card);
    // The bar is full, but its card is held back while the tutorial is open and joins the closed
    // pile only afterwards.
    EXPECT_EQ(Piles().CardsCount(), closed);
    PlayThrough("combo_bar");
    EXPECT_TRUE(WaitUntil([closed] { return Piles().CardsCount() == closed + 1; }));
}

TEST_F(LessonsTest, EachStartBoosterIsUnlockedGivenAndShownOnTheBoard) {
    for (const auto& [name, level, type] : {std::tuple{"magnet", 10, ItemViewType::StartMagnet},
                                            {"rocket", 12, ItemViewType::StartRocket},
                                            {"shield", 14, ItemViewType::StartShield}}) {
        SCOPED_TRACE(name);
        Prepare(fmt::format("{}_booster", name), level);
        Forget(fmt::format("tutorial_{}_on_board", name));
        // The booster must be locked again too, or there would be nothing for the tutorial to
        // unlock.
        Forget(fmt::format("{}_unlocked", NameOf(type)));
        StartWithLevel(PlainLevel());
        Tap("ButtonPlay");
        PlayThrough(fmt::format("{}_booster", name));
        EXPECT_TRUE(Profile().IsBoosterUnlocked(type));
        // Only the launch at the single bet is paid for; the booster itself is a gift.
        EXPECT_EQ(Profile().Coins(), Player.coins - Economy().GetLaunchCost(1, level));
        PlayThrough(fmt::format("{}_on_board", name));
        // The rocket may still be in flight when its tutorial closes, and the cards are checked
        // only after it has landed.
        ASSERT_TRUE(WaitUntil([] { return !Board().OnFlyRocket(); }));
        ExpectBoardIsGivenBack();
    }
}

TEST_F(LessonsTest, EachNewBetIsTriedAndCanBeTakenBack) {
    for (const auto& [name, level] : {std::pair{"bet_multiplier", 21}, {"bet_multiplier_2", 46}}) {
        Prepare(name, level);
        StartWithLevel(PlainLevel());
        Tap("ButtonPlay");
        PlayThrough(name);
        // The tutorial ends with the bet raised to 2 at both levels, and one press of the button
        // takes it back to 1.
        EXPECT_EQ(Profile().StartLevelCoeff(), 2);
        Tap("ButtonDecStartCoeff");
        EXPECT_EQ(Profile().StartLevelCoeff(), 1);
        EXPECT_FALSE(CanTap("TabMap"));
    }
}

TEST_F(LessonsTest, TheHostWelcomesThePlayerToEachNewLocation) {
    // The last location is left out, as no other follows it.
    for (int location = 1; location < User::MaxCountLocation; ++location) {
        const std::string name = fmt::format("location_{}_completed", location);
        Prepare(name);
        Player.currentLocationId = location;
        Start(Player);
        // The objects are known only once the game runs, so their flags go into the live profile
        // rather than into Player. Restart then brings the game up with the location already
        // finished.
        for (const auto& object : Main().BuildObjectsManager->BuildObjects()) Profile().SetFlag(object->BuildKey());
        Profile().SetFlag(kCollectedLocationFlag, std::to_string(location));
        Restart();
        Tap("ButtonUnlockNextLocation");
        PlayThrough(name);
        Tap("ButtonPlay");
        EXPECT_TRUE(WaitForDialog(DialogType::LevelStart));
    }
}

}  // namespace
}  // namespace lake
