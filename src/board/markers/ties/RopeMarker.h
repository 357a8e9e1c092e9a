#pragma once

#include "board/markers/CardMarker.h"

namespace lake {

class Group;
class RopeBridge;

/// One of two cards that a rope ties together: both must be uncovered, and playing either takes the other along.
/// Until it is tied, the card is a plain one.
class RopeMarker final : public CardMarker {
public:
    void Init() override;
    void MoveCardBehindBoardOnLoseLevel() override;
    void ParentCardOpeningCompleted() override;
    void ParentCardClosed() override;
    void ParentCardFlewIntoTheDeck() override;
    void ParentCardFlewCompletedIntoTheDeck() override;
    void UndoActionCompletedOnParentCard() override;
    void RecalculateSortingOrder() override;
    bool MakeClickOnMarker() override;
    [[nodiscard]] bool IsPossibleChangeColorCardAvailable() const override;
    [[nodiscard]] Card* PairCard() const override;
    [[nodiscard]] Node* RopeObj() const override;

    /// The pair's number in the level file.
    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] RopeMarker* PairMarker() const { return _pair.Get(); }
    [[nodiscard]] RopeBridge* GetRopeBridge() const { return _ropeBridge.Get(); }
    /// Where the rope holds the card: at its foot, or at its head when the other card lies far above.
    [[nodiscard]] Node& RopePoint() const;

    void TieTo(RopeMarker& pair, RopeBridge& rope);
    /// Fades the turns of rope round the card in or out.
    void ShowBand(bool shown);
    /// A rope whose two cards have both landed is put away, and comes back with them on undo.
    void EnableRope(bool enable);
    void DestroyRope();
    void SetMaxRenderOrder();

    /// Sends off a card that was played along with its partner and still waits for its flight.
    void StartFlyIfCardInQueue();
    /// Keeps the cards under a waiting card face down.
    void EnableLockOpenForOverlapCards(bool enable);

private:
    void Bind(Bindings& bindings) override;

    [[nodiscard]] bool IsHeld() const { return Enabled && _pair; }

    Ref<Node> _pointUp;
    Ref<Node> _pointDown;
    Ref<Group> _band;
    int _id = 0;
    Ref<RopeMarker> _pair;
    Ref<RopeBridge> _ropeBridge;
    /// The cards under it that it keeps face down.
    std::vector<Ref<Card>> _lockedCards;
};

}  // namespace lake
