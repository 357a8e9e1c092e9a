#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class InputField;

/// Lets the player choose the name that others see. The leaderboard offers it once.
class ChangeNameDialog final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    void Apply();
    void Close();

    Ref<InputField> _userNameInput;
    Ref<Button> _apllyButton;
    Ref<Button> _closeButton;
};

}  // namespace lake
