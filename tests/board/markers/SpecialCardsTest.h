#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "board/markers/CardMarker.h"
#include "support/GameTest.h"

namespace lake {

/// Plays the small levels of tests/board/levels by taps. Each opens with the 4 of clubs, and most have a run from the
/// 5 of hearts upward.
class SpecialCardsTest : public GameTest {
protected:
    /// Starts the level and waits until it can be played. `prepare` runs before it starts.
    void Deal(std::string_view level, const std::function<void()>& prepare = {});
    /// The same for cards given as "Object" elements.
    void DealCards(std::string_view objects, const std::function<void()>& prepare = {});
    static std::string CardXml(std::string_view image, int x, int y, int rank = 1);
    /// A row of free cards with those faces.
    static std::string RowXml(const std::vector<std::string>& images, int y = 1300);

    static GameBoard& Board() { return *LevelBoard(); }
    static Deck& Piles() { return Board().GetDeck(); }
    static std::string OpenName() { return Piles().OpenedDeckCard()->Name; }
    /// On the board, counted from the lowest.
    static Card& CardOfKind(CardTypes type, std::size_t index = 0) { return *Board().GetCardsByType(type).at(index); }
    static Card& CardNamed(std::string_view name);
    static bool IsOnBoard(const Card& card) { return Utility::Contains(Board().AllCards(), &card); }
    static bool IsWon() { return Board().GetGameBoardState() == GameBoardState::Win; }

    /// Each waits that long afterwards.
    void TapCard(const Card& card, double seconds = 1.2) const;
    void Play(std::string_view name, double seconds = 1.2) const { TapCard(CardNamed(name), seconds); }
    void Draw(double seconds = 1.2) const;
    void Undo(double seconds = 1.6) const;
    /// Plays whatever plays, and takes a joker when nothing does.
    void PlayToWin() const;

private:
    void DealText(const std::string& text, const std::function<void()>& prepare);
};

}  // namespace lake
