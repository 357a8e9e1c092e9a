#include "board/undo/UndoController.h"

#include "core/util/Utility.h"

namespace lake {

std::optional<UndoCardInfo> UndoController::GetUndoInfo() {
    if (!Utility::myassert(!_allUndoCardsInfo.empty(), this)) return std::nullopt;
    UndoCardInfo top = std::move(_allUndoCardsInfo.back());
    _allUndoCardsInfo.pop_back();
    return top;
}

bool UndoController::CheckLastCard(const Card* card) const {
    return card && !_allUndoCardsInfo.empty() && _allUndoCardsInfo.back()._undoCard == card;
}

}  // namespace lake
