/*
 * Registers the board's component types under the names by which templates ask for them; a renamed
 * class keeps its string.
 */
#include "board/BoardComponents.h"

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "platform/scene/Templates.h"

namespace lake {

void RegisterBoardComponents(ComponentRegistry& registry) {
    registry.Add<Card>("Card");
    registry.Add<CardLocker>("CardLocker");
    registry.Add<Deck>("Deck");
    registry.Add<GameBoard>("GameBoard");
}

}  // namespace lake
