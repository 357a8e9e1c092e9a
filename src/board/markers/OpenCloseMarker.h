#pragma once

#include "board/markers/StaggeredMarker.h"

namespace lake {

class Animator;

/// Shutters that stand open for two moves or draws and closed for the next two. The card plays only while they are
/// open.
class OpenCloseMarker final : public StaggeredMarker {
public:
    void Init() override { Enabled = false; }
    bool CardFlewOnTheGameBord(Card& card) override;
    bool ChangedCardInDeck() override { return StepForward(); }
    void MakeUndo(const UndoNotice& undo) override;
    void UndoActionCompletedOnParentCard() override { Show(); }
    bool MakeClickOnMarker() override;
    [[nodiscard]] bool Opened() const override { return _opened; }
    /// The moves and draws still to count before it flips.
    [[nodiscard]] int EventsToFlip() const { return _countSkipMove; }

private:
    static constexpr int kEventsPerFlip = 2;

    void Bind(Bindings& bindings) override;
    void EnableMarker() override;
    void DisableMarker() override;

    /// Counts only while the shutters are shown. False when it didn't.
    bool StepForward();
    /// Counts one event; true when it was the last of its two.
    bool CountEvent();
    void Flip();

    Ref<Animator> _animator;
    int _countSkipMove = kEventsPerFlip;
    bool _opened = false;
};

}  // namespace lake
