/*
 * Checks the three boosters a level can start with: the magnet, which plays cards by itself, the
 * rocket, which lies on the board as a locker until it is tapped, and the shield. Most tests deal
 * a small hand-made board with the booster flags set just before the start, let the booster run
 * and look at what is left. Several tests tap while a booster or a card is still moving, so their
 * waits are part of what is tested. The rest cover how boosters end: in a won level, a restart or
 * a scrolled tall board.
 */
#include "board/markers/MarkedCardsTest.h"
#include "meta/hub/MenuBoard.h"
#include "platform/base/Diagnostics.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"

namespace lake {
namespace {

class BoostersTest : public MarkedCardsTest {
protected:
    // Has to run before the deal, which is why the tests pass it along or call it ahead of the
    // start.
    static void ChooseAll() {
        Board().NeedMagnetOnStart = Board().NeedRocketOnStart = Board().NeedShieldOnStart = true;
    }
    /// With a rocket that lies on the board's only plain card, under a key and its lock.
    void DealRocketColumn(std::vector<TestCard> cards) {
        // The key covers the rocket's card. Pairing it with the lock takes both off the board, and
        // the rocket lies free when this returns.
        cards.insert(cards.end(), {{"9_clubs", 540, 1300}, {"card_key", 540, 1400}, {"card_lock", 950, 1400}});
        DealRow({}, std::move(cards), [] { Board().NeedRocketOnStart = true; });
        TapCard(CardOfKind(CardTypes::Key), 2);
    }
    void TapRocket() const { Game().Tap(Board().AllLockers().at(0)->GetNode().Position()); }

    // Compares the picture shown with the one that belongs to the name, which would differ if a
    // card got a new name but kept its old face.
    static bool ShowsItsName(const Card& card) {
        const SpriteRef face = GameResources::Instance().GetCardSpriteByName(card.Name);
        return std::ranges::any_of(card.GetNode().GetAllInChildren<Image>(),
                                   [&](const Image* image) { return image->GetSprite() == face; });
    }
};

TEST_F(BoostersTest, AllThreeComeAfterOneAnotherAndTheLevelIsWon) {
    Deal("boosters", ChooseAll);
    EXPECT_EQ(Piles().CountOpenDeckCard(), 3);
    EXPECT_TRUE(Board().GetComboController().IsEnableShield());
    ASSERT_EQ(Board().AllLockers().size(), 1U);

    // The rocket stays in the list until it is launched, so the reference holds during the loop
    // below.
    const CardLocker& rocket = *Board().AllLockers().front();
    // The loop ends once enough upper cards are gone to free the rocket, so each tap has to take
    // one away. The mode is switched off again before the rest is played by the normal rules.
    Board().CheatMode = true;
    while (!Board().IsLockerAvailable(rocket)) TapCard(*Board().GetUpperCards().back());
    Board().CheatMode = false;
    TapRocket();
    Wait(4);
    PlayToWin();
}

TEST_F(BoostersTest, AShieldThatIsNotQueuedShowsWhenTheMagnetEnds) {
    Deal("boosters", [] {
        Profile().ClearFlag("tutorial_rocket_on_board");
        Board().NeedMagnetOnStart = Board().NeedShieldOnStart = true;
    });
    EXPECT_EQ(Board().GetComboController().ShieldCountLive, ComboController::kShieldLives);
}

TEST_F(BoostersTest, AMagnetThatClearsTheBoardSpendsTheOthersInThatLevel) {
    // Three plain cards are just what the magnet takes, so it clears the board.
    StartWithLevel({.cards = {{"5_hearts", 200}, {"6_hearts", 540}, {"7_hearts", 880}}});
    ChooseAll();
    Profile().ClearFlag("tutorial_magnet_on_board");
    Menu()->StartGameMode(false);
    ASSERT_TRUE(WaitUntil([] { return Board().ActionMagnet; }));
    // The start is awaited first, because the flag is also false before the magnet begins.
    ASSERT_TRUE(WaitUntil([] { return !Board().ActionMagnet; }));
    EXPECT_FALSE(Board().NeedRocketOnStart || Board().NeedShieldOnStart);
    EXPECT_TRUE(Board().GetComboController().IsEnableShield()) << "the queue still shows it";
    // Its flag was cleared above, so the tutorial would be due if the level were still in play.
    EXPECT_EQ(Dialogs().GetDialogByType(DialogType::Tutorial), nullptr) << "over a won level";
    // The rocket found no card to lie on.
    EXPECT_THAT(TakeProblems().asserts,
                testing::ElementsAre(testing::HasSubstr("Can't find card for rocket booster!")));

    ASSERT_TRUE(IsWon());
    // The same level again: boosters spent in the won game must not come back.
    Board().RestartBoard(false, 0);
    WaitForDeal();
    EXPECT_TRUE(Board().AllLockers().empty());
    EXPECT_FALSE(Board().GetComboController().IsEnableShield());
}

TEST_F(BoostersTest, DuringTheMagnetABoardButtonShowsThePressButDoesNothing) {
    // The king is a fourth card, so the magnet doesn't win the level and the options could open
    // afterwards.
    StartWithLevel({.cards = {{"5_hearts", 200}, {"6_hearts", 540}, {"7_hearts", 880}, {"king_clubs", 540, 1300}}});
    Board().NeedMagnetOnStart = true;
    Menu()->StartGameMode(false);
    ASSERT_TRUE(WaitUntil([] { return Board().ActionMagnet; }));
    const Node& options = *Board().GetNode().FindDescendant("ButtonOptions");
    // Once the interface has slid in.
    ASSERT_TRUE(WaitUntil([&] { return PointerRouter::WidgetAt(options.Position()) == &options; }));
    Game().Tap(options.Position());
    // The changed scale is the button's answer to the press.
    EXPECT_TRUE(WaitUntil([&] { return options.Scale() != Vec2(1); }, 0.5));
    // Makes sure that the tap fell into the magnet's time, as otherwise the last check would prove
    // nothing.
    ASSERT_TRUE(Board().ActionMagnet);
    ASSERT_TRUE(WaitUntil([] { return !Board().ActionMagnet; }));
    EXPECT_FALSE(CanTap("ButtonExit"));
}

TEST_F(BoostersTest, TheMagnetLeavesAMoveWithTheRightFace) {
    // The magnet takes three of four nines, and the last one is no move on another nine. A changed
    // face must help, taken from the pool in the first pass and from the ten in the second.
    for (const auto& donors : {std::vector<TestCard>{}, {{"10_clubs", 110, 1200}}}) {
        SCOPED_TRACE(donors.empty() ? "from the pool" : "from the board");
        DealRow({"9_clubs", "9_hearts", "9_spades", "9_diamonds"}, donors, [] { Board().NeedMagnetOnStart = true; });
        EXPECT_EQ(Board().GetAvailableMoves(false).size(), 1U);
        for (const auto& card : Board().AllCards()) EXPECT_TRUE(ShowsItsName(*card)) << card->Name;
    }
}

TEST_F(BoostersTest, TheMagnetMayTakeEveryPlainCardThatIsFree) {
    DealRow({"5_hearts", "6_hearts", "7_hearts", "random_card_open_close"}, {},
            [] { Board().NeedMagnetOnStart = true; });
    // Three of the four cards are gone, and the one with the shutters is left.
    EXPECT_EQ(Board().GetCountValidCard(), 1);
}

TEST_F(BoostersTest, TheMagnetsMovesCloseNoShuttersAndCostABombNothing) {
    // The bomb starts at 1, so a single move counted against it would be enough to set it off.
    DealRow({"5_hearts", "6_hearts", "7_hearts", "8_hearts", "random_card_open_close"},
            {{"random_card_bomb", 540, 700, 1}}, [] { Board().NeedMagnetOnStart = true; });
    EXPECT_TRUE(Board().IsInPlay());
    EXPECT_TRUE(CardOfKind(CardTypes::OpenClose).GetCardMarker()->Opened());
}

TEST_F(BoostersTest, TheRocketTakesUncoveredCardsAndWholeRopesButNoGuardedCard) {
    // The red card overlaps the black one and is dealt after it, so the black one is covered and
    // stays. The victim stays as well, while both rope cards go although they lie far apart.
    DealRocketColumn({{"random_card_rope_1", 540, 1050},
                      {"random_card_rope_1", 150, 1050},
                      {"random_card_victim", 540, 820},
                      {"card_black", 540, 470},
                      {"card_red", 540, 560}});
    // Taken before the launch, as the cards that lead to it will be gone; the reference turns
    // empty with the node.
    const Ref<Node> rope = CardOfKind(CardTypes::Rope).GetCardMarker()->RopeObj();
    TapRocket();
    Wait(4);

    std::vector<CardTypes> left;
    for (const auto& card : Board().AllCards()) left.push_back(card->Type);
    EXPECT_THAT(left, testing::UnorderedElementsAre(CardTypes::Victim, CardTypes::Black));
    EXPECT_FALSE(rope);
    EXPECT_EQ(Board().GetLevelReward().LevelCollectedCoins, 0);
}

TEST_F(BoostersTest, ARocketThatACardOnItsWayBackCoversAgainStaysWhereItIs) {
    DealRow({}, {{"9_clubs", 540, 1300}, {"5_hearts", 540, 1400}}, [] { Board().NeedRocketOnStart = true; });
    TapCard("5_hearts");
    // After 0.2 seconds the card is still flying back, so the rocket looks uncovered when it is
    // tapped.
    Undo(0.2);
    TapRocket();
    Wait(2);
    EXPECT_FALSE(Board().OnFlyRocket());
    EXPECT_EQ(Board().AllLockers().size(), 1U);
    EXPECT_TRUE(CardNamed("5_hearts").UpperCard);
}

TEST_F(BoostersTest, ThePressThatClosesTheOptionsLeavesAFreeRocketWhereItIs) {
    DealRocketColumn({{"5_clubs", 150, 900}});
    Tap("ButtonOptions");
    Wait(0.5);
    TapRocket();
    Wait(0.5);
    // The first press went to closing the options, and the rocket needs a second one.
    EXPECT_FALSE(CanTap("ButtonExit"));
    EXPECT_FALSE(Board().OnFlyRocket());
    TapRocket();
    EXPECT_TRUE(Board().OnFlyRocket()) << "once they are closed";
}

TEST_F(BoostersTest, TheRocketPassesACardThatWasPlayedDuringItsClimbAndWinsWithTheLastOne) {
    DealRocketColumn({{"card_black", 150, 800}, {"card_red", 540, 400}});
    TapRocket();
    // The wait puts the tap into the rocket's climb, when the black card may already be one of its
    // targets. It must end on the opened pile rather than be destroyed.
    Wait(1.55);
    TapCard("card_black", 3);
    EXPECT_EQ(OpenName(), "card_black");
    EXPECT_TRUE(IsWon());
}

TEST_F(BoostersTest, TheRocketLeavesACombinationNoTaskThatCannotBeDone) {
    DealRocketColumn({{"random_card_combination_4", 150, 500}, {"5_clubs", 150, 900}});
    TapRocket();
    Wait(4);
    // The key, the lock and the rocket's own card are gone, so the combination and one plain card
    // remain. Playing that single card must be enough to win.
    EXPECT_EQ(Board().AllCards().size(), 2U);
    TapCard("5_clubs", 2);
    EXPECT_TRUE(IsWon());
}

TEST_F(BoostersTest, ATallBoardScrollsWhenARocketAPairingOrACombinationLeavesNoCardInSight) {
    // It lies so far up that it is out of sight at the start, and on a tall board a card out of
    // sight isn't free.
    const TestCard farAbove{"card_red", 900, -600};
    // Availability stands for the scrolling here: nothing covers the red card, so sight is all
    // that can keep it from being free.
    const auto expectInSight = [this](const char* after) {
        Wait(5);
        EXPECT_TRUE(Board().IsCardAvailable(CardNamed("card_red"))) << after;
    };

    DealRow({"card_key", "card_lock"}, {farAbove});
    TapCard("card_key");
    expectInSight("a pairing");

    DealRow({"random_card_combination_2", "5_hearts"}, {farAbove});
    TapCard("5_hearts");
    expectInSight("a combination");

    // The rocket takes its own card, and the red one far above must then come into sight.
    DealRocketColumn({farAbove});
    TapRocket();
    expectInSight("a rocket");
}

}  // namespace
}  // namespace lake
