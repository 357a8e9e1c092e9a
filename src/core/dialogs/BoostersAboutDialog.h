#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;

/// Explains the start boosters, over the level-start dialog.
class BoostersAboutDialog final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    Ref<Button> _buttonClose;
};

}  // namespace lake
