#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "support/GameTest.h"

namespace lake {

/// A card of a test's level, in the level file's pixels. Later ones lie on earlier ones.
struct TestCard {
    std::string image;
    int x = 540;
    int y = 900;
    int bombCount = -1;
};

struct TestLevel {
    std::vector<TestCard> cards;
    /// The first open card, and the draws after it.
    std::string forced{};
    int deckCount = 5;
};

/// A whole game that goes straight onto the board, with a level of the test's own.
class BoardTest : public GameTest {
protected:
    /// The joker and every start booster are unlocked by then, and no live event has begun.
    static constexpr int kLevel = 15;

    /// The text of a level in tests/board/levels.
    [[nodiscard]] static std::string TestLevelFile(std::string_view name);
    /// Starts the game with that text as the profile's level file, and stays in the menu.
    void StartWithLevelFile(std::string_view text);
    void StartWithLevel(const TestLevel& level);
    /// Switches the board on, and waits until the first card is open.
    void EnterLevel() const;
    void Play(const TestLevel& level);
    void WaitForDeal() const;

    [[nodiscard]] static GameBoard& Board() { return *LevelBoard(); }
    [[nodiscard]] static Deck& Piles() { return Board().GetDeck(); }
    /// The lowest card on the board that has that name, or that image in the level file. It must be there.
    [[nodiscard]] static Card& CardNamed(std::string_view name);
    /// Empty without an open card.
    [[nodiscard]] static std::string OpenName();
    [[nodiscard]] static std::vector<std::string> NamesOf(const CardList& cards);
    [[nodiscard]] static bool IsWon() { return Board().GetGameBoardState() == GameBoardState::Win; }

    /// Each taps, and by default waits until what it set off has come to rest.
    void TapCard(std::string_view name, double wait = 1.2) const;
    void Draw(double wait = 1.2) const;
    void Undo(double wait = 1.2) const;

    /// For the next start.
    UserSaveData Player = ProfileAtLevel(kLevel);
};

}  // namespace lake
