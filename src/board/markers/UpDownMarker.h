#pragma once

#include "board/markers/StaggeredMarker.h"

namespace lake {

class Animator;

/// The arrow of a card whose value rises, or falls, by one with every move and draw while it lies face up.
class UpDownMarker final : public StaggeredMarker {
public:
    void Init() override;
    bool CardFlewOnTheGameBord(Card& card) override;
    bool ChangedCardInDeck() override;
    void MakeUndo(const UndoNotice& undo) override;
    void UndoActionCompletedOnParentCard() override { Show(); }
    bool MakeClickOnMarker() override;

private:
    void Bind(Bindings& bindings) override;
    void EnableMarker() override;
    void DisableMarker() override;

    /// Only a face-up card steps on. False when it didn't.
    bool StepForward();
    /// Whatever the card shows now: a tall board may have turned it face down since.
    void StepBack();
    void Step(bool forward);

    Ref<Node> _dummy;
    Ref<Animator> _animatorMarker;
};

}  // namespace lake
