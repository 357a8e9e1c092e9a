#pragma once

#include <functional>

#include "board/BoardTest.h"
#include "board/markers/CardMarker.h"

namespace lake {

/// Plays the small levels of tests/board/levels by taps. Each opens with the 4 of clubs, and most have a run from the
/// 5 of hearts upward.
class MarkedCardsTest : public BoardTest {
protected:
    /// Starts the game anew and deals the level. `prepare` runs in the menu.
    void Deal(std::string_view level, const std::function<void()>& prepare = {});
    /// The same for a row of cards from (110, 1300) to the right, over the cards `under`.
    void DealRow(const std::vector<std::string>& images, std::vector<TestCard> under = {},
                 const std::function<void()>& prepare = {});
    /// The same for a level of the test's own.
    void Deal(const TestLevel& level);

    /// On the board, counted from the lowest.
    static Card& CardOfKind(CardTypes type, std::size_t index = 0) { return *Board().GetCardsByType(type).at(index); }
    static bool IsOnBoard(const Card& card) { return Utility::Contains(Board().AllCards(), &card); }

    using BoardTest::TapCard;
    void TapCard(const Card& card, double wait = 1.2) const;
    /// Plays whatever plays, and takes a joker when nothing does.
    void PlayToWin() const;

private:
    void StockUpAndEnter(const std::function<void()>& prepare) const;
};

}  // namespace lake
