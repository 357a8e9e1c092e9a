/*
 * Lets the automatic player loose on small levels whose outcome is known, and checks its moves,
 * its result file and the state it leaves behind. StartAB takes the number of runs and the speed,
 * writes a line after the runs of a level and goes on to the next level; StartFinal takes a speed
 * alone and goes on only after a win. Most tests therefore wait for the next level number before
 * they read the file.
 */
#include <fmt/format.h>

#include "board/BoardTest.h"
#include "devtools/LevelTester.h"
#include "platform/base/Files.h"
#include "platform/scene/Time.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelTesterTest : public BoardTest {
protected:
    static LevelTester& Tester() { return Board().GetLevelTester(); }

    [[nodiscard]] bool WaitForLevel(int level) const {
        return WaitUntil([level] { return Board().CurrentLevelId() == level; }, 60);
    }
    [[nodiscard]] std::string ResultFile() const {
        // A file that is not there reads as empty, so the comparison fails with a message.
        return ReadFile(fmt::format("{}/{}", Options.dataFolder, LevelTester::kResultFile)).value_or("");
    }

    // The five fits on the open four, so a single move wins.
    const TestLevel AlwaysWon{.cards = {{"5_hearts"}}, .forced = "4_clubs"};
};

TEST(TestResultsTest, TheHudAveragesCardsLeftOverAllRunsAndTheLineOverLostOnes) {
    const std::vector<TestResult> results{{6, false, 9, 9}, {7, false, 4, 0}, {7, true, 2, 3}, {8, true, 2, 0}};
    // For level 7 the line shares the lost run's four cards over both runs, 4 / 2 = 2.0, while the
    // HUD text takes (4 + 2) / 2 = 3.0. The combo bar is (0 + 3) / 2 = 1.5. The rows of levels 6
    // and 8 stay out.
    EXPECT_EQ(TestResultLine(results, 7),
              "[CURRENT RESULTS] LEVEL ID [7] WIN COUNT [1] LOSE COUNT [1] LEFT CARD [2.0 COMBO BAR 1.5]");
    EXPECT_THAT(TestInfoText(results, 7, 1), HasSubstr("LEFT CARD [<color=#FF8069><b>3.0<"));
    EXPECT_THAT(TestInfoText(results, 8, 0), HasSubstr("LEFT CARD [<color=#FF8069><b>0.0<"));
}

TEST_F(LevelTesterTest, PlaysTheCardThatOpensTheMost) {
    // Both the five and the three fit on the four. With nothing to choose between them the five
    // goes first; the three wins when a two can follow it or when it lies on the nine. The black
    // card is preferred to the five, and where nothing fits, the king is drawn.
    const std::vector<std::pair<std::vector<TestCard>, std::string>> cases{
        {{{"5_hearts", 200}, {"3_clubs", 400}}, "5_hearts"},
        {{{"5_hearts", 200}, {"3_clubs", 400}, {"2_clubs", 600}}, "3_clubs"},
        {{{"9_clubs", 400, 800}, {"5_hearts", 200}, {"3_clubs", 400}}, "3_clubs"},
        {{{"5_hearts", 200}, {"card_black", 400}}, "card_black"},
        {{{"9_hearts"}}, "king_clubs"},
    };
    for (const auto& [cards, openCard] : cases) {
        Play({.cards = cards, .forced = "4_clubs king_clubs"});
        Tester().StartAB(1, 1);
        // Long enough for the first move at normal speed; a later one would change the open card
        // that is compared.
        Wait(1);
        EXPECT_EQ(OpenName(), openCard);
    }
}

TEST_F(LevelTesterTest, WritesALineAfterTheRunsOfALevelAndPaysThePlayerNothing) {
    Play(AlwaysWon);
    const int coins = Profile().Coins();
    Tester().StartAB(3, 10);
    ASSERT_TRUE(WaitForLevel(kLevel + 1));
    EXPECT_EQ(ResultFile(),
              "[CURRENT RESULTS] LEVEL ID [15] WIN COUNT [3] LOSE COUNT [0] LEFT CARD [0.0 COMBO BAR 0.0]\n");
    EXPECT_THAT(TextOf("TestInfoLabel"), HasSubstr("WIN ["));
    // The board has moved on to the next level, but the profile must show neither coins nor
    // progress from it.
    EXPECT_EQ(Profile().Coins(), coins);
    EXPECT_EQ(Profile().CurrentLevelId, kLevel);
    EXPECT_FALSE(CanTap("ButtonOptions"));

    // Escape is repeated until the tester stops, and the limit of 200 keeps a tester that does not
    // react from hanging the test. Afterwards the speed and the buttons have to be back as the
    // player knows them.
    for (int frame = 0; frame < 200 && Tester().IsRuning(); ++frame) Game().PressKey(Key::Escape);
    EXPECT_EQ(Board().GetGameBoardState(), GameBoardState::Play);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanTap("ButtonOptions"));
}

TEST_F(LevelTesterTest, AFinalRunStaysOnALevelThatItLoses) {
    // A nine cannot go on a four and the deck holds nothing else, so this level is lost in each
    // run.
    AddContent(LevelFilePath(kLevel + 1), R"(<Level deck_cards_count="1" force_opened_deck_cards="4_clubs">
                                             <Object image="9_clubs" center_pos="540 900"/></Level>)");
    Play(AlwaysWon);
    Tester().StartFinal(20);
    Wait(5);
    EXPECT_EQ(Board().CurrentLevelId(), kLevel + 1);
    // Still running on the same level means that it is trying again, not that it has given up.
    EXPECT_TRUE(Tester().IsRuning());
}

TEST_F(LevelTesterTest, PastTheLastLevelThatOneIsDealtToThePlayer) {
    // After the one run there is no further file to go to, so the same level is dealt again, with
    // its card still lying and at normal speed.
    Player = ProfileAtLevel(User::MaxCountLevelXml);
    Play(AlwaysWon);
    Tester().StartAB(1, 10);
    ASSERT_TRUE(WaitUntil([] { return Board().GetGameBoardState() == GameBoardState::Play; }));
    EXPECT_EQ(Board().CurrentLevelId(), User::MaxCountLevelXml);
    EXPECT_THAT(NamesOf(Board().AllCards()), ElementsAre("5_hearts"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelTesterTest, AnExplodedBombIsALostRunAndTheNextBegins) {
    // The colour card always scores higher than the bomb, and its move uses the count up.
    Play({.cards = {{"card_black", 200}, {"random_card_bomb", 600, 900, 1}}, .forced = "4_clubs"});
    Tester().StartAB(2, 10);
    // A dialog ends the wait too, so that a tester stopped by one fails at the checks below and
    // not by running out of time.
    ASSERT_TRUE(WaitUntil([] { return Board().CurrentLevelId() > kLevel || Dialogs().CountDialogs() > 0; }));
    EXPECT_THAT(ResultFile(), HasSubstr("WIN COUNT [0] LOSE COUNT [2]"));
    EXPECT_EQ(Dialogs().CountDialogs(), 0);
}

TEST_F(LevelTesterTest, AFrozenCardCanBeFreedInEveryRun) {
    Play({.cards = {{"random_card_victim"}}, .forced = "joker joker"});
    Tester().StartAB(2, 10);
    // Both runs have to be won, so what the first did to the card must not carry over into the
    // second.
    ASSERT_TRUE(WaitForLevel(kLevel + 1));
    EXPECT_THAT(ResultFile(), HasSubstr("WIN COUNT [2]"));
}

TEST_F(LevelTesterTest, TheComboBarPaysAPlayerWhoHasNotSeenItsTutorial) {
    // Without this flag the profile is that of a player who has yet to see the tutorial.
    std::erase_if(Player.flags, [](const Flags& flag) { return flag.flagName == "tutorial_combo_bar"; });
    TestLevel level{.cards = {}, .forced = "4_clubs"};
    // Fives and fours take turns, and the odd count puts a five at both ends, so the column can be
    // cleared in one series from the open four. Nine cards in a row fill the bar once, hence the
    // 1.0.
    for (int i = 0; i < 9; ++i) level.cards.push_back({i % 2 == 0 ? "5_hearts" : "4_clubs", 540, 500 + 80 * i});
    Play(level);
    Tester().StartAB(1, 10);
    ASSERT_TRUE(WaitForLevel(kLevel + 1));
    EXPECT_THAT(ResultFile(), HasSubstr("WIN COUNT [1] LOSE COUNT [0] LEFT CARD [0.0 COMBO BAR 1.0]"));
}

}  // namespace
}  // namespace lake
