/*
 * Declares a dialog whose overrides are private, so they are reached through the Dialog base. Bind
 * comes first, because OnFirstFrame and the handlers dereference the linked members without
 * checking them.
 */
#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class InputField;
class Text;
class Toggle;

/// The tester panel of a listed device: it edits the profile, cheats in a level and starts the testers.
class CheaterDialog final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    void InitButtons();
    void InitProfileFields();
    void InitToggles();
    void ShowInformation();
    // Expects one of the two tab nodes; any other node would switch both tabs off.
    void ShowTab(const Node& tab);
    void Close();

    // Button handlers. Those that depend on a level, a menu or typed numbers do nothing when that
    // condition is not met.
    void OnClearBuildSave();
    void OnWinLevel();
    void OnLoadNextMechanics();
    void OnLevelTester();
    void OnFinalLevelTester();
    void OnBuildTester();

    Ref<Button> _buttonMainTab;
    Ref<Button> _buttonTestTab;
    Ref<Node> _mainTab;
    Ref<Node> _testTab;

    Ref<Button> _buttonClose;
    Ref<Button> _buttonLoadNextMechanics;
    Ref<Button> _buttonClearBuildSave;
    Ref<Button> _buttonWinLevel;
    Ref<Button> _buttonLevelTester;
    Ref<Button> _buttonFinalLevelTester;
    Ref<Button> _buttonBuildTester;

    Ref<Toggle> _enableMagnet;
    Ref<Toggle> _enableRocket;
    Ref<Toggle> _enableShield;
    Ref<Toggle> _toggleCheatMode;

    Ref<InputField> _inputFieldStars;
    Ref<InputField> _inputFieldCoins;
    Ref<InputField> _inputFieldPassToLevel;
    // Read when a tester button is clicked, unlike the three profile fields above, which act while
    // they are edited.
    Ref<InputField> _inputFieldCountLevelTest;
    Ref<InputField> _inputFieldSpeedLevelTest;
    Ref<InputField> _inputFieldSpeedFinalLevelTest;
    Ref<InputField> _inputFieldSpeedBuildTest;

    Ref<Text> _countWinLoseLabel;
    Ref<Text> _difficultyGameLabel;
    Ref<Text> _minMaxMove;
    Ref<Text> _countCardInDeck;
    Ref<Text> _countCardInDeckAterDelta;
};

}  // namespace lake
