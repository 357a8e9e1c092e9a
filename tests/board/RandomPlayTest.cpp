/*
 * Plays levels with bursts of random input and holds the board against a slow, literal version of
 * its rule for free cards. A level is either built from a Layout or read from the file the Layout
 * names. Each burst checks every input at once, in mid-move, for lost or doubled cards and for
 * wrongly free or covered ones; between bursts the board mostly comes to rest and is checked more
 * strictly. Restarts cut into play at fixed bursts and whenever a level has ended. _seen carries
 * the known cards from burst to burst until a restart empties it.
 */
#include <algorithm>

#include "board/BoardTest.h"
#include "drive/BoardState.h"
#include "platform/base/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Node.h"

namespace lake {
namespace {

constexpr int kBursts = 24;
// Bursts 12 and 24 end in a restart without a rest, which leaves their last moves running.
constexpr int kBurstsBetweenRestarts = 12;

/// Whether the card is free, by the rule as it reads: every card and locker is asked, the slowest way.
bool IsFreeByThePlainRule(const Card& card, const FreeCardOptions& options) {
    const GameBoard& board = *LevelBoard();
    if (options.needSkipOnOpen && card.OnOpenAction) return false;
    const CardList& cards = board.AllCards();
    // The list is in drawing order, so only cards behind this one can cover it. The card must be
    // on the board: std::next may not be called on the end of the list.
    const auto place = std::ranges::find(cards, &card, &Ref<Card>::Get);
    // Without needSkipOnFly a card in flight covers nothing; with it, flying cards cover like
    // resting ones.
    const bool isCovered = std::any_of(std::next(place), cards.end(), [&](const Ref<Card>& later) {
        return (options.needSkipOnFly || !later->OnFlyAction) && later->IsIntersectedByCard(card);
    });
    // A locker covers what it touches from the same sibling index upward, unless it is disabled.
    const bool isUnderLocker = std::ranges::any_of(board.AllLockers(), [&](const Ref<CardLocker>& locker) {
        const BoxCollider& cover = locker->Collider();
        return !locker->Disabled && cover.Touches(card.Collider()) &&
               cover.GetNode().SiblingIndex() >= card.GetNode().SiblingIndex();
    });
    // What a card on its way back will lie on is known only to the board, from the card's record.
    return !isCovered && !isUnderLocker && !board.IsCoveredOnTheWayBack(card) &&
           (!board.IsTallBoard() || board.CheckCardWithinSightOf(card));
}

// One test parameter, which describes a level to build or, without specials, names a level file.
struct Layout {
    // Serves as the test's suffix too, so letters, digits and underscores are all it may hold.
    std::string name;
    /// Each lies between two plain cards, in a column of its own. Without any, the level is the file of that name.
    std::vector<std::string> specials{};
    // Matters for built levels alone; a level from a file keeps its own shape.
    bool isTall = false;
    bool withBoosters = false;
};

// Supplies the text that PrintToStringParamName puts behind the test's name.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

// Lays ten columns in two rows of five, with the specials repeated as often as needed. A Layout
// without specials must not come here, since the column is divided by their count; StartLevel
// sends those to the level file.
TestLevel LevelOf(const Layout& layout) {
    constexpr int kColumns = 5;
    TestLevel level{.cards = {}, .deckCount = 25};
    for (int column = 0; column < 2 * kColumns; ++column) {
        const int x = 140 + 200 * (column % kColumns);
        // The upper row starts at 450, or at -200 on a tall level, and the lower one at 1050. Each
        // next card in a column lies 110 further down the level.
        const int y = column < kColumns ? (layout.isTall ? -200 : 450) : 1050;
        // Four specials serve columns 0 to 3, and column 4 begins with the first again. A rope
        // that would come up a second time is swapped for a plain card, as its partner may not
        // follow before the columns end.
        const std::string& special = layout.specials.at(column % layout.specials.size());
        // Ropes come in pairs only.
        const bool isSpare = column >= std::ssize(layout.specials) && GetCardTypeByName(special) == CardTypes::Rope;
        level.cards.push_back({"random_card", x, y});
        level.cards.push_back({isSpare ? "random_card" : special, x, y + 110, 30});
        // The magnet wants four plain cards free.
        if (column % kColumns != 1) level.cards.push_back({"random_card", x, y + 220});
    }
    return level;
}

/// Taps, draws, jokers and undos at random, many of them while the last is still under way.
class RandomPlayTest : public BoardTest, public testing::WithParamInterface<Layout> {
protected:
    // Sets the player's stock, the seed and the boosters before the level is entered, so that the
    // first deal already finds them.
    void StartLevel() {
        // The stock runs out on the way, so that both ways of paying are met.
        Player.undo = Player.joker = 20;
        Player.coins = 100'000'000;
        // Added to the seed the options already hold, so another flag value changes the deal along
        // with the inputs.
        Options.seed += Seed();
        if (GetParam().specials.empty()) {
            StartWithLevelFile(TestLevelFile(GetParam().name));
        } else {
            StartWithLevel(LevelOf(GetParam()));
        }
        ChooseBoosters();
        EnterLevel();
    }

    /// Whatever is under way, as the developer panel may.
    void RestartLevel() {
        // The cards of the last deal are replaced, and keeping them would report each one as lost.
        _seen.clear();
        for (Dialog* dialog : Dialogs().ActiveDialogs()) Dialogs().RemoveDialog(*dialog);
        // The dialogs were taken away without being answered, so the layers and the fade are put
        // back by hand before the new deal.
        SceneBoard()->SetLayersBlocked(false);
        Board().EnableFadeGamboard(false, 0);
        Main().NeedForceLoadLevel = true;
        Main().ForceLevelIdToLoad = kLevel;
        // The last start used the boosters up, so they are chosen anew before the board is dealt.
        ChooseBoosters();
        Board().RestartBoard(true, 0);
        WaitForDeal();
    }

    void PlayBurst() {
        // The upper end of the range is left out, which gives 12 to 25 inputs. Failures are asked
        // for in the loop because a failed ASSERT returns from its own helper alone.
        for (int left = _random.Range(12, 26); left > 0 && Board().IsInPlay() && !HasFailure(); --left) {
            MakeRandomInput();
            // The inner roll picks the longest wait: 1.2 seconds one time in three, otherwise
            // 0.15, which is short enough to catch moves under way.
            Wait(_random.Range(0.f, _random.Range(0, 3) == 0 ? 1.2f : 0.15f));
            ExpectEveryCardOnce();
            ExpectFreeCardsByThePlainRule();
        }
    }

    // Seven seconds are given for all moves to end. If the level ended meanwhile, the checks don't
    // apply, and the test restarts it.
    void RestAndLook() const {
        Wait(7);
        if (!Board().IsInPlay()) return;
        ASSERT_GT(Board().GetCountValidCard(), 0) << "a cleared board wasn't won";
        EXPECT_TRUE(Piles().Active && Piles().ChangeDeckCardCompleted() && !Board().OnUndoAction());
        // The turn can be ended exactly when no closed card is left to draw.
        EXPECT_EQ(CanTap("ButtonEndTurn"), Piles().CardsCount() == 0);
        ExpectBoardAtRest();
        ExpectFreeCardsByThePlainRule();
        ExpectPilesAtRest();
    }

private:
    /// --gtest_random_seed gives another game.
    static std::uint64_t Seed() { return static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)); }

    static void ChooseBoosters() {
        Board().NeedMagnetOnStart = Board().NeedRocketOnStart = Board().NeedShieldOnStart = GetParam().withBoosters;
    }

    // The limits add up, so the shares are 35 for moves, 20 for upper cards, 5 for any card, 12
    // for the pile, 5 for a locker, 6 for the joker and 17 for undo. Without a locker, rolls 72 to
    // 76 go to the joker button, which then has 11.
    void MakeRandomInput() {
        const int choice = _random.Range(0, 100);
        if (choice < 35) return TapOneOf(Board().GetAvailableMoves(false));
        if (choice < 55) return TapOneOf(Board().FindUpperCards());
        if (choice < 60) return TapOneOf(Board().AllCards());
        if (choice < 72) return DrawOrBuy();
        if (choice < 77 && !Board().AllLockers().empty()) return TapAt(Board().AllLockers()[0]->GetNode().Position());
        Game().Tap((choice < 83 ? Board().GetJokerButton() : Board().GetUndoButton())->Position());
    }

    void TapOneOf(const CardList& cards) {
        // The range leaves out its upper end, so the size itself is never used as an index.
        if (!cards.empty()) TapAt(TapPointOf(*cards.at(_random.Range(0, static_cast<int>(cards.size())))));
    }

    void TapAt(Vec2 point) const {
        // Cards out of sight may lie under the options button, and returning ones over the end-turn button.
        if (std::abs(point.y) < 700) Game().Tap(point);
    }

    void DrawOrBuy() {
        if (Piles().CardsCount() > 0) return Draw(0);
        // During an undo, cards may be on their way back to the pile, so nothing is bought then.
        if (CanTap("ButtonEndTurn") && !Board().OnUndoAction()) Board().BuyCards();
    }

    // First each listed card must exist and be listed once, then each card remembered from before
    // must still be found. New cards are remembered on the way, so the list is complete before the
    // second part.
    void ExpectEveryCardOnce() {
        // A copy, since the piles are appended to it and the board's own list must stay as it is.
        CardList listed = Board().AllCards();
        for (const CardList* pile : {&Piles().ClosedCards(), &Piles().OpenedCards()}) {
            listed.insert(listed.end(), pile->begin(), pile->end());
        }
        for (const Ref<Card>& card : listed) {
            ASSERT_TRUE(card);
            ASSERT_EQ(std::ranges::count(listed, card), 1) << card->Name;
            if (!MayVanish(*card) && !Utility::Contains(_seen, card)) _seen.push_back(card);
        }
        // The rocket destroys board cards of any kind, and a lost level's piles are cleared.
        if (GetParam().withBoosters || !Board().IsInPlay()) return;
        for (const Ref<Card>& card : _seen) {
            // The reference turns empty when its card is destroyed, so it can be asked even then.
            ASSERT_TRUE(card) << "a card was destroyed";
            // A sacrificed card is off the lists but stays in the card layer with its collider
            // switched off.
            const bool wasSacrificed =
                card->GetNode().Parent() == &Board().CardLayer() && !card->Collider().IsEnabled();
            ASSERT_TRUE(wasSacrificed || Utility::Contains(listed, card)) << card->Name;
        }
    }

    /// The board's quicker walks leave out what can't change the answer; in mid-move as well as at rest.
    static void ExpectFreeCardsByThePlainRule() {
        // Four combinations of the two options are asked for each card, as each may take another
        // path through the board's search.
        for (const Ref<Card>& card : Board().AllCards()) {
            for (const bool needSkipOnFly : {false, true}) {
                for (const bool needSkipOnOpen : {false, true}) {
                    const FreeCardOptions options{.needSkipOnFly = needSkipOnFly, .needSkipOnOpen = needSkipOnOpen};
                    ASSERT_EQ(Board().IsCardAvailable(*card, options), IsFreeByThePlainRule(*card, options))
                        << card->ImageStr << (needSkipOnFly ? ", flying ones cover" : "")
                        << (needSkipOnOpen ? ", not while opening" : "") << "\n"
                        << BoardState().ToText();
                }
            }
        }
    }

    // These cards may leave the game for good when used, so they aren't remembered. A joker from a
    // combo must stay.
    static bool MayVanish(const Card& card) {
        const std::vector leaving{CardTypes::Adding, CardTypes::Lock, CardTypes::Key, CardTypes::Combination};
        return (card.IsJoker() && !card.FromCombo) || Utility::Contains(leaving, card.Type);
    }

    static void ExpectBoardAtRest() {
        bool isAnyFree = !Board().AllLockers().empty();
        // Sight is limited on tall boards alone, so on others the answer is settled from the
        // start.
        bool isAnyInSight = !Board().IsTallBoard();
        for (const Ref<Card>& card : Board().AllCards()) {
            SCOPED_TRACE(card->ImageStr);
            const bool isFree = Board().IsCardAvailable(*card);
            isAnyFree = isAnyFree || isFree;
            isAnyInSight = isAnyInSight || Board().CheckCardWithinSightOf(*card);
            // The stored flag and the fresh answer must agree, or taps and looks would follow
            // different rules.
            EXPECT_EQ(card->UpperCard, isFree) << BoardState().ToText();
            EXPECT_TRUE(card->Opened || !isFree);
            // A covered card that lies open must have no marker left.
            EXPECT_FALSE(!isFree && card->Opened && card->GetCardMarker()) << "it is covered, but acts";
            EXPECT_FALSE(card->OnFlyAction || card->OnOpenAction || card->OnCloseAction || card->OpeningLock);
            EXPECT_TRUE(card->GetNode().IsActive() && card->Collider().IsRunning());
            // Small rounding differences from the flight are allowed.
            EXPECT_LT(glm::distance(card->GetNode().LocalPosition(), card->StartPos), 0.1f);
        }
        // Either one missing would leave the player stuck: nothing to play, or nothing to see on a
        // tall board.
        EXPECT_TRUE(isAnyFree && isAnyInSight);
    }

    static void ExpectPilesAtRest() {
        for (const Ref<Card>& card : Piles().OpenedCards()) {
            // All opened cards lie on one spot, and just the top one is active.
            EXPECT_EQ(card->GetNode().IsActive(), card == Piles().OpenedDeckCard());
            EXPECT_LT(glm::distance(card->GetNode().Position(), Board().OpenedCardPos()), 0.1f);
            EXPECT_TRUE(card->Opened && !card->OnFlyAction);
        }
        int index = 0;
        for (const Ref<Card>& card : Piles().ClosedCards()) {
            // The index goes up by one with each card, so the list order has to match the order of
            // places in the pile.
            EXPECT_LT(glm::distance(card->GetNode().LocalPosition(), Piles().GetPositionCardInDeckByIndex(index++)),
                      0.1f);
            // Jokers lie face up among the closed cards, and the others face down.
            EXPECT_EQ(card->Opened, card->IsJoker());
            EXPECT_TRUE(card->GetNode().IsActive());
        }
    }

    // The same flag repeats the same rolls, which helps to replay a failure.
    Random _random{Seed()};
    // Cards that must still exist somewhere, gathered since the last deal.
    CardList _seen;
};

TEST_P(RandomPlayTest, NoCardIsLostOrDoubledAndTheBoardNeverSticks) {
    StartLevel();
    for (int burst = 1; burst <= kBursts && !HasFailure(); ++burst) {
        PlayBurst();
        // At burst 12 the remainder is 0, so the board is restarted at once while its last moves
        // still run.
        const bool restartsInMidPlay = burst % kBurstsBetweenRestarts == 0;
        if (!restartsInMidPlay) RestAndLook();
        // Asked again after the rest, because the level may have ended during it.
        if (restartsInMidPlay || !Board().IsInPlay()) RestartLevel();
    }
    // Burst 24 has just restarted the level when all goes well, so this also shows that a fresh
    // deal settles.
    RestAndLook();
}

// One kind for each of the ten columns; the two ropes form the single pair.
const std::vector<std::string> kEveryKind{
    "random_card_rope_1", "random_card_rope_1", "card_key",    "card_lock",      "random_card_combination_2",
    "random_card_victim", "random_card_bomb",   "add_cards_2", "random_card_up", "random_card_open_close"};

INSTANTIATE_TEST_SUITE_P(
    Columns, RandomPlayTest,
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

// These have no specials, so each name must match a level file.
INSTANTIATE_TEST_SUITE_P(Files, RandomPlayTest,
                         testing::Values(Layout{"up_down"}, Layout{"open_close"}, Layout{"adding"},
                                         Layout{"lock_and_key"}, Layout{"rope"}, Layout{"victim"}, Layout{"bomb"},
                                         Layout{"combination"}, Layout{.name = "boosters", .withBoosters = true},
                                         Layout{.name = "medley", .withBoosters = true},
                                         Layout{.name = "tall_medley", .withBoosters = true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lake
