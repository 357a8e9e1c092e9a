/*
 * Plays each marker level with random actions in bursts and checks two things: after each action
 * no card is lost from view of the lists or held twice, and after a pause the board is at rest and
 * can be played on. When a game ends, the next one is dealt with another seed. The actions come
 * from a generator seeded by the test framework, so a failing run can be repeated.
 */
#include <set>

#include "board/markers/SpecialCardsTest.h"
#include "platform/base/Diagnostics.h"
#include "platform/base/Random.h"
#include "platform/scene/Node.h"

namespace lake {
namespace {

/// Taps, draws, jokers and undos at random, most of them while cards are still in the air.
class RandomPlayTest : public SpecialCardsTest, public testing::WithParamInterface<const char*> {
protected:
    void Act() {
        // Values below 11 tap a piece, 11 and 12 draw, 13 to 15 ask for a joker and the rest undo.
        // A button that can't be tapped just now is no failure.
        const int action = _random.Range(0, 20);
        if (action < 11) {
            TapAnyPiece();
        } else if (action < 13) {
            if (Piles().CardsCount() > 0) Draw(0);
        } else {
            std::ignore = Game().TryTap(action < 16 ? "ButtonBoosterJoker" : "ButtonUndo");
        }
        Wait(_random.Range(0.f, 0.5f));
    }

    static void ExpectEveryCardInOnePlace() {
        std::set<const Card*> seen;
        for (const CardList* list : {&Board().AllCards(), &Piles().ClosedCards(), &Piles().OpenedCards()}) {
            // The insertion fails for a card that was already seen, so one set finds a card listed
            // twice within a list or in two of them. The assert leaves only this helper, and the
            // burst goes on.
            for (const auto& card : *list) ASSERT_TRUE(card && seen.insert(card.Get()).second);
        }
    }

    static void ExpectPlayableAtRest() {
        const auto isInSight = [](const auto& card) { return Board().CheckCardWithinSightOf(*card); };
        EXPECT_TRUE(!Board().IsTallBoard() || std::ranges::any_of(Board().AllCards(), isInSight));
        EXPECT_TRUE(Piles().Active && !Board().OnUndoAction());
        // An empty closed pile is fine as long as the player can end the turn.
        EXPECT_TRUE(Piles().CardsCount() > 0 || CanTap("ButtonEndTurn"));
        if (const Card* open = Piles().OpenedDeckCard()) {
            EXPECT_TRUE(open->GetNode().IsActive()) << open->Name;
            EXPECT_LT(glm::distance(open->GetNode().Position(), Board().OpenedCardPos()), 1) << open->Name;
        }
        for (const auto& card : Board().AllCards()) {
            EXPECT_FALSE(card->OnFlyAction || card->OpeningLock) << card->ImageStr;
            EXPECT_LT(glm::distance(card->GetNode().LocalPosition(), card->StartPos), 1) << card->ImageStr;
            EXPECT_TRUE(card->GetNode().IsActive()) << card->ImageStr;
            if (Board().IsCardAvailable(*card)) {
                EXPECT_TRUE(card->Opened && card->UpperCard) << card->ImageStr;
            } else {
                // Plain covered cards may lie face up, but a marked one may not, since its marker
                // would go on acting.
                EXPECT_FALSE(card->Opened && card->GetCardMarker()) << card->ImageStr << " is covered, but acts";
            }
        }
    }

private:
    void TapAnyPiece() {
        std::vector<Vec2> points;
        // Upper cards are offered whether or not they fit the open card, so refused taps are part
        // of the game too.
        for (const auto& card : Board().FindUpperCards()) points.push_back(card->GetNode().Position());
        for (const auto& locker : Board().AllLockers()) points.push_back(locker->GetNode().Position());
        if (!points.empty()) Game().Tap(Utility::TakeRandomElement(points, _random));
    }

    /// --gtest_random_seed gives another game.
    Random _random{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed))};
};

TEST_P(RandomPlayTest, NoCardIsLostOrDoubledAndTheBoardStaysPlayable) {
    constexpr int kBursts = 25;
    constexpr int kActionsInBurst = 12;
    const auto chooseBoosters = [] {
        // The other levels are dealt without boosters, so a failure there concerns their own
        // marker.
        if (!std::set<std::string_view>{"boosters", "medley", "tall_medley"}.contains(GetParam())) return;
        Board().NeedMagnetOnStart = Board().NeedRocketOnStart = Board().NeedShieldOnStart = true;
    };

    Deal(GetParam(), chooseBoosters);
    for (int burst = 0; burst < kBursts && !HasFailure(); ++burst) {
        for (int action = 0; action < kActionsInBurst && Board().IsInPlay(); ++action) {
            Act();
            ExpectEveryCardInOnePlace();
        }
        // Flights and undos begun in the burst get time to finish, because the checks below allow
        // no card in motion.
        Wait(5);
        if (Board().IsInPlay()) {
            ExpectPlayableAtRest();
            continue;
        }
        // A changed seed keeps the next game from repeating the deal that has just ended.
        ++Options.seed;
        Deal(GetParam(), chooseBoosters);
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialCards, RandomPlayTest,
                         testing::Values("up_down", "open_close", "adding", "lock_and_key", "rope", "victim", "bomb",
                                         "combination", "boosters", "medley", "tall_medley"),
                         [](const auto& level) { return std::string(level.param); });

}  // namespace
}  // namespace lake
