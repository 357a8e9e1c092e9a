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
    /// As it stands: only what the player types is filtered, and the name that a new player is given has a blank.
    void ShowCurrentName();

    Ref<InputField> _userNameInput;
    Ref<Button> _apllyButton;
    Ref<Button> _closeButton;
};

}  // namespace lake
