/*
 * Stands over the building dialog or alone, and looks that dialog up afresh at each step. While it
 * is open the dialog beneath takes no taps; closing gives them back, whereas proceeding hides that
 * dialog too and hands over to the level start.
 */
#include "meta/building/NotEnoughStarsDialog.h"

#include "core/Game.h"
#include "core/dialogs/HandOver.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

namespace {

Dialog* OpenBuildingDialog() {
    return Dialogs().GetDialogByType(DialogType::Building);
}

}  // namespace

void NotEnoughStarsDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("buttonProceed", _buttonProceed);
    bindings.Link("anim", _anim);
    bindings.Link("shade", _shade);
}

void NotEnoughStarsDialog::OnFirstFrame() {
    Dialog* building = OpenBuildingDialog();
    if (building) building->BlockRaycasts(true);
    _shade->SetActive(building != nullptr);
    _buttonClose->OnClick(*this, [this] { Close(); });
    _buttonProceed->OnClick(*this, [this] { Proceed(); });
    _anim->SetTrigger("show");
}

void NotEnoughStarsDialog::Close() {
    if (Dialog* building = OpenBuildingDialog()) building->BlockRaycasts(false);
    // One flag decides both the layers and the scrolling, so whoever opens this outside the
    // building dialog must set it.
    Hide({.needUnlockLayers = NeedUnlockLayers, .needEnableScrollScreen = NeedUnlockLayers, .delay = kCloseDelay});
}

void NotEnoughStarsDialog::Proceed() {
    if (Dialog* building = OpenBuildingDialog()) building->Hide(kHideKeepingBoardBlocked);
    HandOverToLevelStart(*this);
}

}  // namespace lake
