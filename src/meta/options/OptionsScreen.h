#pragma once

#include <string>

#include "meta/carousel/BaseScreen.h"

namespace lake {

class Button;
class InputField;
class Text;
class ToggleButton;

/// The menu's options page: the three switches, the player's name, the links, and on a test device the way to the
/// developer panel.
class OptionsScreen final : public BaseScreen {
public:
    OptionsScreen() : BaseScreen(TypeScreen::OPTIONS) {}

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnScreenActivated() override;

    void InitToggles();
    void InitButtons();
    void InitUserName();
    void OnEndEditInputName(const std::string& name);
    void OnPrivacyPolicy();
    void OnOpenMoreGamesDialog();
    void OpenCheatDialog();
    void SetStateToggles();
    void SetStateCheat();

    Ref<ToggleButton> m_musicToggle;
    Ref<ToggleButton> m_soundToggle;
    Ref<ToggleButton> m_vibrationToggle;
    Ref<Button> m_supportButton;
    Ref<Button> m_privacyPolicyButton;
    Ref<Button> m_moreGamesDialogButton;
    Ref<Button> m_cheatDialogButton;
    Ref<InputField> _nameUserInput;
    /// A field, so that a tester can select the id and copy it.
    Ref<InputField> _deviceIdLabel;
    Ref<Text> _applicationVersion;
};

}  // namespace lake
