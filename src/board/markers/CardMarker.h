#pragma once

#include <string_view>

#include "core/settings/CardTypes.h"
#include "platform/scene/Component.h"

namespace lake {

class Card;
struct UndoNotice;

/// The rule of a special card. It stands on the root of a template under its card, which tells it of every event on
/// the board. A subclass that overrides `OnFrame` calls this class's first.
class CardMarker : public Component {
public:
    /// Set before `Init`.
    Ref<Card> ParentCard;
    /// The rule is in force; without it the card plays as a plain one.
    bool Enabled = true;
    /// The countdown to its appearance is running.
    bool NeedUpdateDelayPreShow = false;

    /// Every dealt card has landed.
    [[nodiscard]] bool AllCardStartFlyCompleted() const { return _allCardStartFlyCompleted; }
    /// Gives it its place among the markers that appear one after another.
    void AddDelayPreShow(float delta);

    // --- Events of the level ---

    virtual void Init() {}
    virtual void DelayPreShowComplete() {}
    virtual void OnAllCardStartFlyCompleted() { _allCardStartFlyCompleted = true; }
    /// Another card was played, and is off the board already. This and the two other actions below answer true when
    /// the marker stepped on, and the undo of that action then steps it back (`UndoNotice::stepped`).
    virtual bool CardFlewOnTheGameBord(Card& /*card*/) { return false; }
    /// The rocket has taken another card off the board.
    virtual void CardKnockedOff(const Card& /*card*/) {}
    /// A draw that undo can take back.
    virtual bool ChangedCardInDeck() { return false; }
    /// The open card is being sacrificed.
    virtual bool FlyOpenCardToGameBoard() { return false; }
    virtual void MakeUndo(const UndoNotice& /*undo*/) {}
    virtual void MoveCardBehindBoardOnLoseLevel() {}

    // --- Events of its own card ---

    virtual void ParentCardStartOpen() {}
    virtual void ParentCardOpeningCompleted() {}
    virtual void ParentCardClosed() {}
    virtual void ParentCardFlewIntoTheDeck() {}
    virtual void ParentCardFlewCompletedIntoTheDeck() {}
    virtual void UndoActionCompletedOnParentCard() {}
    virtual void RecalculateSortingOrder() {}
    /// A tap on the free card while the marker is enabled; false refuses it.
    virtual bool MakeClickOnMarker() { return false; }
    virtual void UnlockMarker() {}
    /// Arms a victim or a bomb again.
    virtual void UndoSacrifice() {}

    // --- What the board asks ---

    [[nodiscard]] virtual bool IsPossibleChangeColorCardAvailable() const { return true; }
    [[nodiscard]] virtual bool IsPossibleChangeColorCardUnavailable() const { return true; }
    /// False while shutters are closed over the card.
    [[nodiscard]] virtual bool Opened() const { return true; }
    /// The card is about to add cards to the closed pile.
    [[nodiscard]] virtual bool WillBeAction() const { return false; }
    /// The card that a rope ties this one to, and that rope; null without them.
    [[nodiscard]] virtual Card* PairCard() const { return nullptr; }
    [[nodiscard]] virtual Node* RopeObj() const { return nullptr; }

protected:
    void OnFrame() override;

    float _delayPreShow = 0;

private:
    bool _allCardStartFlyCompleted = false;
};

namespace CardMarkerHelper {

/// The template of that kind's marker; empty for a kind without one.
std::string_view GetPathToMarker(CardTypes type);
/// The same for a kind that must have one: an empty path is asserted.
std::string_view CreateCardMarker(CardTypes type);
inline bool CheckNeedCreateMarker(CardTypes type) {
    return !GetPathToMarker(type).empty();
}

}  // namespace CardMarkerHelper

}  // namespace lake
