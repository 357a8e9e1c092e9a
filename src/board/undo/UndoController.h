#pragma once

#include <optional>
#include <vector>

#include "board/undo/UndoCardInfo.h"

namespace lake {

/// The actions of one level, the latest on top.
class UndoController {
public:
    void AddUndoInfo(UndoCardInfo info) { _allUndoCardsInfo.push_back(std::move(info)); }
    /// Takes the top record off. Asserts when there is none.
    std::optional<UndoCardInfo> GetUndoInfo();
    /// Adds to the newest record of that card's action from that place. Markers step when a card's flight starts, and a
    /// rope's second card starts its flight after newer actions may have been recorded.
    void AddSteppedCards(const Card& card, CardPlace cardPlace, const CardList& stepped);
    /// Whether the top record is that card's.
    [[nodiscard]] bool CheckLastCard(const Card* card) const;
    [[nodiscard]] int UndoCardsCount() const { return static_cast<int>(_allUndoCardsInfo.size()); }

private:
    std::vector<UndoCardInfo> _allUndoCardsInfo;
};

}  // namespace lake
