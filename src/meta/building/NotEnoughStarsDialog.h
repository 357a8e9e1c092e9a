#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;

/// Says that levels win stars, and offers to play one.
class NotEnoughStarsDialog final : public Dialog {
public:
    /// Closing it gives the menu back; not so when it lies over the building dialog.
    bool NeedUnlockLayers = false;

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    void Close();
    void Proceed();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonProceed;
    Ref<Animator> _anim;
    /// Dims the building dialog.
    Ref<Node> _shade;
};

}  // namespace lake
