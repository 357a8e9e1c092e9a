#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class Text;

/// One localized text over the board, until the player closes it.
class InfoDialog final : public Dialog {
public:
    void Init(int txtId);

private:
    void Bind(Bindings& bindings) override;

    Ref<Button> _buttonClose;
    Ref<Text> _labelInfo;
};

}  // namespace lake
