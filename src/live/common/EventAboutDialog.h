#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;

/// A dialog that explains an event and leads on to the next level. It opens alone or over the event's own dialog.
class EventAboutDialog : public Dialog {
public:
    /// Dims and blocks `eventDialog` until this one closes. Before the dialog is shown.
    void LieOver(Dialog& eventDialog);

protected:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

private:
    void OnHideDialog();
    void OnOpenStartLevelDialog();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonPlay;
    Ref<Node> _fadeObj;
    Ref<Dialog> _eventDialog;
    bool _wasHidden = false;
};

}  // namespace lake
