/*
 * Plays generated levels with random input and checks after each input that no card was lost or
 * listed twice. LevelOf turns a Layout into ten columns of cards, and PlayRound feeds taps, draws
 * and purchases to the board with short waits between them. At intervals the input pauses, and the
 * settled board and piles are compared with what the rules of the game demand. The cards met so
 * far are kept in _seen, which has to be emptied for each new deal. Later rounds restart the level
 * over whatever is still going on.
 */
#include <algorithm>

#include "board/BoardTest.h"
#include "drive/BoardState.h"
#include "platform/base/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Node.h"

namespace lake {
namespace {

constexpr int kRounds = 3;
constexpr int kInputsInARound = 300;
// With 300 inputs in a round this makes up to 12 rests, after inputs 25, 50 and so on.
constexpr int kInputsBetweenRests = 25;

// One test parameter: what the generated level holds and whether it starts with boosters.
struct Layout {
    // It becomes part of the test's name, so it must be unique within the suite and made of
    // letters, digits and underscores.
    std::string name;
    /// Each lies between two plain cards, in a column of its own.
    std::vector<std::string> specials;
    // Lifts the upper row from y 450 to -200, which makes the level taller than the plain one.
    bool isTall = false;
    bool withBoosters = false;
};

// PrintToStringParamName gets the test's suffix from here.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

// Builds two rows of five columns and deals the specials out in turn, starting over when they run
// out. At least one special is needed, because the column number is divided by their count.
TestLevel LevelOf(const Layout& layout) {
    constexpr int kColumns = 5;
    TestLevel level{.cards = {}, .deckCount = 25};
    for (int column = 0; column < 2 * kColumns; ++column) {
        const int x = 140 + 200 * (column % kColumns);
        const int y = column < kColumns ? (layout.isTall ? -200 : 450) : 1050;
        // With the seven specials of "Ropes", columns 7 to 9 start over at rope_1, rope_1 and
        // rope_2. Those three get plain cards instead, or a rope_2 would be left without its
        // partner.
        const std::string& special = layout.specials.at(column % layout.specials.size());
        // Ropes come in pairs only.
        const bool isSpare = column >= std::ssize(layout.specials) && GetCardTypeByName(special) == CardTypes::Rope;
        level.cards.push_back({"random_card", x, y});
        // Cards are listed from the bottom up, 110 apart. Columns 1 and 6 get no third card, so
        // their special starts uncovered.
        level.cards.push_back({isSpare ? "random_card" : special, x, y + 110, 30});
        // The magnet wants four plain cards free.
        if (column % kColumns != 1) level.cards.push_back({"random_card", x, y + 220});
    }
    return level;
}

/// Taps, draws, jokers and undos at random, many of them while the last is still under way.
class RandomInputTest : public BoardTest, public testing::WithParamInterface<Layout> {
protected:
    // Ends early when the level is won or lost. HasFailure is asked because a failed ASSERT leaves
    // just the helper it stands in, not this loop.
    void PlayRound() {
        // A new deal replaces the cards, and the old ones would count as lost.
        _seen.clear();
        for (int input = 1; input <= kInputsInARound && Board().IsInPlay() && !HasFailure(); ++input) {
            MakeRandomInput();
            // One wait in three may last up to 1.2 seconds; the others stay under 0.15, so that
            // the next input often falls into a running move.
            Wait(_random.Range(0, 3) == 0 ? _random.Range(0.f, 1.2f) : _random.Range(0.f, 0.15f));
            if (Board().IsInPlay()) ExpectEveryCardOnce();
            if (input % kInputsBetweenRests == 0) RestAndLook();
        }
    }

private:
    // One roll from 0 to 99 is compared with rising limits, so each limit includes the ones before
    // it: 45 in 100 for moves, 15 for upper cards, 6 for any card, 12 for the pile. A roll of 78
    // or 79 without a locker on the board falls through to the joker button.
    void MakeRandomInput() {
        const int choice = _random.Range(0, 100);
        if (choice < 45) return TapOneOf(Board().GetAvailableMoves(false));
        if (choice < 60) return TapOneOf(Board().FindUpperCards());
        // Covered cards are among these, so taps that ought to change nothing are tried too.
        if (choice < 66) return TapOneOf(Board().AllCards());
        if (choice < 78) return DrawOrBuy();
        if (choice < 80 && !Board().AllLockers().empty())
            return Game().Tap(Board().AllLockers()[0]->GetNode().Position());
        Game().Tap((choice < 85 ? Board().GetJokerButton() : Board().GetUndoButton())->Position());
    }

    void TapOneOf(const CardList& cards) {
        // An empty list has no valid index to choose.
        if (cards.empty()) return;
        const Vec2 point = TapPointOf(*cards.at(_random.Range(0, static_cast<int>(cards.size()))));
        // Cards out of sight may lie under the options button, and returning ones over the end-turn button.
        if (std::abs(point.y) < 600) Game().Tap(point);
    }

    void DrawOrBuy() {
        if (Piles().CardsCount() > 0) return Draw(0);
        // Cards are bought straight from the board, but just when the player could end the turn
        // and no undo is running.
        if (CanTap("ButtonEndTurn") && !Board().OnUndoAction()) Board().BuyCards();
    }

    // Joins the board's cards with both piles and looks for gaps and doubles, then makes sure that
    // each card met earlier is still somewhere.
    void ExpectEveryCardOnce() {
        CardList listed = Board().AllCards();
        for (const CardList* pile : {&Piles().ClosedCards(), &Piles().OpenedCards()}) {
            listed.insert(listed.end(), pile->begin(), pile->end());
        }
        for (const Ref<Card>& card : listed) {
            ASSERT_TRUE(card);
            ASSERT_EQ(std::ranges::count(listed, card), 1) << card->Name;
            // The list grows during play, so cards that join later are watched from then on.
            if (!MayVanish(*card) && !Utility::Contains(_seen, card)) _seen.push_back(card);
        }
        // The rocket destroys cards of any kind.
        if (GetParam().withBoosters) return;
        for (const Ref<Card>& card : _seen) {
            ASSERT_TRUE(card) << "a card was destroyed";
            // A sacrificed card has left the lists but still hangs in the card layer with its
            // collider off, so it isn't lost.
            const bool wasSacrificed =
                card->GetNode().Parent() == &Board().CardLayer() && !card->Collider().IsEnabled();
            ASSERT_TRUE(wasSacrificed || Utility::Contains(listed, card)) << card->Name;
        }
    }

    // Tells which cards may leave the game for good. Jokers are among them unless they came from a
    // combo.
    static bool MayVanish(const Card& card) {
        const std::vector leaving{CardTypes::Adding, CardTypes::Lock, CardTypes::Key, CardTypes::Combination};
        return (card.IsJoker() && !card.FromCombo) || Utility::Contains(leaving, card.Type);
    }

    void RestAndLook() {
        Wait(7);
        // The last move may have ended the level during the wait, and then there is nothing at
        // rest to check.
        if (!Board().IsInPlay()) return;
        ASSERT_GT(Board().GetCountValidCard(), 0) << "a cleared board wasn't won";
        EXPECT_TRUE(Piles().Active && Piles().ChangeDeckCardCompleted() && !Board().OnUndoAction());
        EXPECT_EQ(CanTap("ButtonEndTurn"), Piles().CardsCount() == 0);
        ExpectBoardAtRest();
        ExpectPilesAtRest();
    }

    static void ExpectBoardAtRest() {
        // A locker counts as something left to do, even when no card is free.
        bool isAnyFree = !Board().AllLockers().empty();
        for (const Ref<Card>& card : Board().AllCards()) {
            SCOPED_TRACE(card->ImageStr);
            const bool isFree = Board().IsCardAvailable(*card);
            isAnyFree = isAnyFree || isFree;
            // The flag stored in the card must agree with the answer worked out afresh.
            EXPECT_EQ(card->UpperCard, isFree) << BoardState().ToText();
            EXPECT_TRUE(card->Opened || !isFree);
            EXPECT_FALSE(card->OnFlyAction || card->OnOpenAction || card->OnCloseAction || card->OpeningLock);
            EXPECT_TRUE(card->Collider().IsRunning());
            EXPECT_LT(glm::distance(card->GetNode().LocalPosition(), card->StartPos), 0.1f);
        }
        EXPECT_TRUE(isAnyFree);
    }

    static void ExpectPilesAtRest() {
        for (const Ref<Card>& card : Piles().OpenedCards()) {
            // Opened cards share one position, so just the top one is shown.
            EXPECT_EQ(card->GetNode().IsActive(), card == Piles().OpenedDeckCard());
            EXPECT_LT(glm::distance(card->GetNode().Position(), Board().OpenedCardPos()), 0.1f);
            EXPECT_TRUE(card->Opened && !card->OnFlyAction);
        }
        // A closed card's place follows from its index in the list, so the count must run in list
        // order.
        int index = 0;
        for (const Ref<Card>& card : Piles().ClosedCards()) {
            EXPECT_LT(glm::distance(card->GetNode().LocalPosition(), Piles().GetPositionCardInDeckByIndex(index++)),
                      0.1f);
            EXPECT_EQ(card->Opened, card->IsJoker());
            EXPECT_TRUE(card->GetNode().IsActive());
        }
    }

    /// --gtest_random_seed gives another game.
    Random _random{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed))};
    // Cards that must not disappear during the current round.
    CardList _seen;
};

TEST_P(RandomInputTest, NoCardIsLostOrDoubledAndTheBoardNeverSticks) {
    Player.coins = 100'000'000;
    // The flag shifts the board's seed as well as that of the inputs, so both change together.
    Options.seed += static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed));
    StartWithLevel(LevelOf(GetParam()));
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        // Set again before each deal, because a start uses the chosen boosters up.
        Board().NeedMagnetOnStart = Board().NeedRocketOnStart = Board().NeedShieldOnStart = GetParam().withBoosters;
        if (round == 0) {
            EnterLevel();
        } else {
            // Whatever is under way, as the developer panel may.
            for (Dialog* dialog : Dialogs().ActiveDialogs()) Dialogs().RemoveDialog(*dialog);
            SceneBoard()->SetLayersBlocked(false);
            Board().EnableFadeGamboard(false, 0, false);
            Main().NeedForceLoadLevel = true;
            Main().ForceLevelIdToLoad = kLevel;
            Board().RestartBoard(true, 0);
            WaitForDeal();
        }
        PlayRound();
    }
}

// Ten entries fill the ten columns exactly once, so the rope pair stays whole.
const std::vector<std::string> kEveryKind{
    "random_card_rope_1", "random_card_rope_1", "card_key",    "card_lock",      "random_card_combination_2",
    "random_card_victim", "random_card_bomb",   "add_cards_2", "random_card_up", "random_card_open_close"};

INSTANTIATE_TEST_SUITE_P(
    Kinds, RandomInputTest,
    testing::Values(Layout{"Plain", {"random_card", "card_red", "random_card_double", "card_black"}},
                    Layout{"Stepping", {"random_card_up", "random_card_open_close", "random_card_down"}},
                    Layout{"Leaving",
                           {"card_key", "card_lock", "add_cards_3", "random_card_combination_2", "random_card"}},
                    Layout{"Sacrifices", {"random_card_victim", "random_card_victim", "random_card_bomb"}},
                    Layout{"Ropes",
                           {"random_card_rope_1", "random_card_rope_1", "random_card_rope_2", "random_card_rope_2",
                            "random_card_victim", "random_card_rope_3", "random_card_rope_3"}},
                    Layout{"Mixed", kEveryKind}, Layout{"Tall", kEveryKind, true},
                    Layout{"Boosters", kEveryKind, false, true}, Layout{"TallWithBoosters", kEveryKind, true, true}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace lake
