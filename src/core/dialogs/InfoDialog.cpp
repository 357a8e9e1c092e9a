/*
 * Bind links the button and the label by name; Init then fills the text and sets up closing.
 */
#include "core/dialogs/InfoDialog.h"

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lake {

void InfoDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("labelInfo", _labelInfo);
}

// Needs Bind first, because both references are used without a null check.
void InfoDialog::Init(int txtId) {
    _labelInfo->SetText(GameText(txtId, {.countLinesInJapanese = 2}));
    _buttonClose->OnClick(*this, [this] { Hide({.delay = kCloseDelay}); });
}

}  // namespace lake
