/*
 * Closes an event's explanation in one of two ways: back to what lay beneath it, or on to the
 * start of a level. LieOver sets _eventDialog, and both ways out check it to settle what happens
 * to the dialog below.
 */
#include "live/common/EventAboutDialog.h"

#include <utility>

#include "core/Game.h"
#include "core/dialogs/HandOver.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

void EventAboutDialog::LieOver(Dialog& eventDialog) {
    _eventDialog = eventDialog;
    eventDialog.BlockRaycasts(true);
    _fadeObj->SetActive(true);
}

void EventAboutDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("buttonPlay", _buttonPlay);
    bindings.Link("fadeObj", _fadeObj);
}

void EventAboutDialog::OnCreate() {
    Dialog::OnCreate();
    _buttonClose->OnClick(*this, [this] { OnHideDialog(); });
    _buttonPlay->OnClick(*this, [this] { OnOpenStartLevelDialog(); });
}

void EventAboutDialog::OnHideDialog() {
    // Both buttons share this flag, so the first tap wins and a second one during the delay does
    // nothing.
    if (std::exchange(_wasHidden, true)) return;
    BlockRaycasts(true);
    DelayedCall(*this, kCloseDelay, [this] {
        const bool isAlone = !_eventDialog;
        // Over another dialog the layers and the scroll screen stay locked, because that dialog
        // still needs them so; it just gets its own taps back.
        Hide({.needUnlockLayers = isAlone, .needEnableScrollScreen = isAlone});
        if (!isAlone) _eventDialog->BlockRaycasts(false);
    });
}

void EventAboutDialog::OnOpenStartLevelDialog() {
    if (std::exchange(_wasHidden, true)) return;
    if (_eventDialog) _eventDialog->Hide(kHideKeepingBoardBlocked);
    BlockRaycasts(true);
    HandOverToLevelStart(*this);
}

}  // namespace lake
