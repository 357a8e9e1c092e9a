/*
 * Closes on its one button, with options that leave the board's layers and the carousel blocked
 * for the dialog beneath.
 */
#include "core/dialogs/BoostersAboutDialog.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

void BoostersAboutDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
}

void BoostersAboutDialog::OnFirstFrame() {
    _buttonClose->OnClick(*this, [this] { Hide(kHideKeepingBoardBlocked); });
}

}  // namespace lake
