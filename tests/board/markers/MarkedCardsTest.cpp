/*
 * Restarts the game for each deal and plays the dealt cards by taps. The three ways to deal differ
 * only in the level they load: all stop the running game first and end in the same step, which
 * stocks up undos and jokers, runs the hook and enters the level.
 */
#include "board/markers/MarkedCardsTest.h"

#include "drive/BoardState.h"

namespace lake {

void MarkedCardsTest::Deal(std::string_view level, const std::function<void()>& prepare) {
    Stop();
    StartWithLevelFile(TestLevelFile(level));
    StockUpAndEnter(prepare);
}

void MarkedCardsTest::DealRow(const std::vector<std::string>& images, std::vector<TestCard> under,
                              const std::function<void()>& prepare) {
    // The row goes in after the cards under it, so indices counted from the lowest reach those
    // first. Three images land at x 110, 280 and 450.
    for (int i = 0; const std::string& image : images) under.push_back({image, 110 + 170 * i++, 1300});
    Stop();
    StartWithLevel({.cards = std::move(under), .forced = "4_clubs"});
    StockUpAndEnter(prepare);
}

void MarkedCardsTest::Deal(const TestLevel& level) {
    Stop();
    StartWithLevel(level);
    StockUpAndEnter({});
}

void MarkedCardsTest::StockUpAndEnter(const std::function<void()>& prepare) const {
    Profile().SetItemCountByType(ItemViewType::Undo, 500);
    Profile().SetItemCountByType(ItemViewType::Joker, 500);
    if (prepare) prepare();
    EnterLevel();
}

void MarkedCardsTest::TapCard(const Card& card, double wait) const {
    Game().Tap(TapPointOf(card));
    Wait(wait);
}

void MarkedCardsTest::PlayToWin() const {
    constexpr int kMaxTurns = 80;
    // The limit ends a level that can't be won, and the check after the loop then fails.
    for (int turn = 0; turn < kMaxTurns && Board().IsInPlay(); ++turn) {
        CardList moves = Board().GetCardsByType(CardTypes::Key, {.skipOverlap = true});
        if (moves.empty()) moves = Board().GetAvailableMoves(false);
        if (!moves.empty()) {
            TapCard(*moves.front(), 2);
        } else if (OpenName() == kJokerName) {
            Draw();
        } else {
            Tap("ButtonBoosterJoker");
            Wait(1);
        }
    }
    EXPECT_TRUE(IsWon());
}

}  // namespace lake
