#pragma once

#include <string>

#include "core/dialogs/Dialog.h"

namespace lake {

class Animator;
class Button;
class InputField;
class Text;

/// Lets the player choose the name that others see. The leaderboard offers it once.
class ChangeNameDialog final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    void Apply();
    void Close();
    void ShowPlayerName();
    /// Counts what the field holds; shakes the rule below it at a dropped character, and the count when it fills up.
    void OnNameChanged(const std::string& typed);

    Ref<InputField> _userNameInput;
    Ref<Button> _apllyButton;
    Ref<Button> _closeButton;
    Ref<Text> _lengthLabel;
    Ref<Animator> _ruleAnimator;
    /// The stored name may hold what typing may not, such as the blank of a new player's name.
    bool _isShowingStoredName = false;
    /// As the field last held it, before the filter cleaned it or after.
    std::string _lastText;
};

}  // namespace lake
