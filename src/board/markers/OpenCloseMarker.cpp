#include "board/markers/OpenCloseMarker.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"

namespace lake {

void OpenCloseMarker::Bind(Bindings& bindings) {
    bindings.Own(_animator);
}

void OpenCloseMarker::EnableMarker() {
    if (std::exchange(Enabled, true)) return;
    _opened = true;
    _animator->SetTrigger("show");
}

void OpenCloseMarker::DisableMarker() {
    if (std::exchange(Enabled, false)) _animator->SetTrigger("hide");
}

bool OpenCloseMarker::CardFlewOnTheGameBord(Card& /*card*/) {
    return !LevelBoard()->ActionMagnet && StepForward();
}

bool OpenCloseMarker::StepForward() {
    if (!Enabled) return false;
    if (CountEvent()) Flip();
    return true;
}

void OpenCloseMarker::MakeUndo(const UndoNotice& undo) {
    if (!undo.stepped) return;
    // With two events to a flip, counting on is counting back, and the flip falls on the other event.
    if (!CountEvent()) Flip();
}

bool OpenCloseMarker::CountEvent() {
    if (--_countSkipMove > 0) return false;
    _countSkipMove = kEventsPerFlip;
    return true;
}

void OpenCloseMarker::Flip() {
    _opened = !_opened;
    // Hidden shutters, which a tall board may have closed since they stepped, show open when they come back.
    if (Enabled) _animator->SetTrigger(_opened ? "open" : "close");
}

bool OpenCloseMarker::MakeClickOnMarker() {
    if (!Enabled || !_opened || !LevelBoard()->IsCardCanFlyToDeck(*ParentCard)) return false;
    LevelBoard()->FlyCardAction(*ParentCard);
    return true;
}

}  // namespace lake
