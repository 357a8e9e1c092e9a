/*
 * Keeps the level's actions as a stack: undo moves the back record out, while cards whose markers
 * stepped are added afterwards to a record that may lie deeper.
 */
#include "board/undo/UndoController.h"

#include <algorithm>
#include <ranges>

#include "core/util/Utility.h"

namespace lake {

std::optional<UndoCardInfo> UndoController::GetUndoInfo() {
    if (!Utility::myassert(!_allUndoCardsInfo.empty(), this)) return std::nullopt;
    UndoCardInfo top = std::move(_allUndoCardsInfo.back());
    _allUndoCardsInfo.pop_back();
    return top;
}

void UndoController::AddSteppedCards(const Card& card, CardPlace cardPlace, const CardList& stepped) {
    if (stepped.empty()) return;
    // The search runs from the back, so the newest match wins when a card has several records from
    // the same place. Repeated calls add to its list and replace nothing.
    auto newestFirst = _allUndoCardsInfo | std::views::reverse;
    const auto record = std::ranges::find_if(
        newestFirst, [&](const UndoCardInfo& info) { return info._cardPlace == cardPlace && info._undoCard == &card; });
    // The start magnet's moves keep no record.
    if (record == newestFirst.end()) return;
    record->_steppedCards.insert(record->_steppedCards.end(), stepped.begin(), stepped.end());
}

bool UndoController::CheckLastCard(const Card* card) const {
    return card && !_allUndoCardsInfo.empty() && _allUndoCardsInfo.back()._undoCard == card;
}

}  // namespace lake
