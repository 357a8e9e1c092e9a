/*
 * Describes the running level as JSON and finds the points where taps reach its cards and deck.
 * `BoardState` gathers the parts from the board, and `CardState` and `LockerState` attach a
 * position to each piece through `WithPixels`. The automatic player takes its taps from the same
 * two point functions, so what is reported and what is tapped agree.
 */
#include "drive/BoardState.h"

#include <array>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "drive/ScreenState.h"
#include "platform/scene/Node.h"

namespace lake {

namespace {

// Indexed by the board's state, so the order must follow that enum. A value past the end throws
// instead of giving a wrong name.
constexpr std::array kStateNames{"CardPhysics", "StartFlyCards", "IsOnFlyCards", "Play", "Win", "Lose", "LevelTest"};

Json CardState(const GameBoard& board, const Card& card) {
    Json state = Json::Object({
        {"name", card.Name},
        {"kind", std::string(kCardTypeNames.at(static_cast<std::size_t>(card.Type)))},
        {"free", !card.OnFlyAction && board.IsCardAvailable(card)},
        {"faceUp", card.Opened},
    });
    return WithPixels(std::move(state), TapPointOf(card));
}

Json LockerState(const GameBoard& board, const CardLocker& locker) {
    // The same test by which the automatic player decides to tap a rocket.
    const bool isFree = !locker.Disabled && board.IsLockerAvailable(locker);
    return WithPixels(Json::Object({{"kind", "Rocket"}, {"free", isFree}}), locker.GetNode().Position());
}

}  // namespace

Vec2 TapPointOf(const Card& card) {
    return card.GetNode().Position();
}

Vec2 DrawPoint() {
    const Deck& deck = LevelBoard()->GetDeck();
    // Aims at the last card of the deck, index 23 of 24. The deck gives that position in its own
    // space, hence the conversion to the world.
    return deck.GetNode().ToWorld().Apply(deck.GetPositionCardInDeckByIndex(deck.CardsCount() - 1));
}

Json BoardState() {
    if (!IsInLevel()) return {};
    const GameBoard& board = *LevelBoard();
    Json cards = Json::Array();
    for (const Ref<Card>& card : board.AllCards()) cards.Add(CardState(board, *card));
    Json lockers = Json::Array();
    for (const Ref<CardLocker>& locker : board.AllLockers()) lockers.Add(LockerState(board, *locker));

    const Card* open = board.GetDeck().OpenedDeckCard();
    return Json::Object({
        {"state", kStateNames.at(static_cast<std::size_t>(board.GetGameBoardState()))},
        {"openCard", open ? Json(open->Name) : Json()},
        {"closedCount", board.GetCountCardInDeck()},
        {"deck", WithPixels(Json::Object({}), DrawPoint())},
        {"cards", cards},
        {"lockers", lockers},
    });
}

}  // namespace lake
