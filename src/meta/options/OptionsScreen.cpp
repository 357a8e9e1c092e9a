/*
 * Connects the options page to the player's profile, the tournament name and the outgoing links.
 * OnCreate attaches the handlers once and then calls OnScreenActivated, which reads the current
 * values into the controls and runs again at later activations. Changes flow the other way through
 * the handlers, straight into the profile or the tournament controller, so the page holds no
 * settings of its own.
 */
#include "meta/options/OptionsScreen.h"

#include "core/Game.h"
#include "core/ui/buttons/ToggleButton.h"
#include "devtools/DeviceCheatMode.h"
#include "live/tournament/TournamentController.h"
#include "live/tournament/screens/PlayerNameInput.h"
#include "meta/options/Links.h"
#include "platform/Engine.h"
#include "platform/scene/Bindings.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

// Text ids for GameText, so the mail opens with the game's own texts.
constexpr int kMailSubjectText = 24;
constexpr int kMailBodyText = 25;

// The links are read when the button is tapped, not when the page is made.
void OnOpenSupport() {
    OpenUrl(SupportMailUrl(Links::Load().SupportAddress, GameText(kMailSubjectText), GameText(kMailBodyText),
                           Engine::GetServices().device));
}

}  // namespace

void OptionsScreen::Bind(Bindings& bindings) {
    BaseScreen::Bind(bindings);
    bindings.Link("musicToggle", m_musicToggle);
    bindings.Link("soundToggle", m_soundToggle);
    bindings.Link("vibrationToggle", m_vibrationToggle);
    bindings.Link("supportButton", m_supportButton);
    bindings.Link("privacyPolicyButton", m_privacyPolicyButton);
    bindings.Link("moreGamesDialogButton", m_moreGamesDialogButton);
    bindings.Link("cheatDialogButton", m_cheatDialogButton);
    bindings.Link("nameUserInput", _nameUserInput);
    bindings.Link("deviceIdLabel", _deviceIdLabel);
    bindings.Link("applicationVersion", _applicationVersion);
}

void OptionsScreen::OnCreate() {
    // Version "1.2" is shown as ".v1.2".
    _applicationVersion->SetText(".v" + Engine::GetServices().device.applicationVersion);
    InitToggles();
    InitButtons();
    InitUserName();
    // Fills the page for the first time, by the same path as a later activation.
    OnScreenActivated();
}

void OptionsScreen::OnScreenActivated() {
    // Read afresh each time, since the profile, the name or the cheat mode may have changed while
    // another page was showing.
    SetStateToggles();
    SetStateCheat();
    ShowPlayerNameIn(*_nameUserInput);
}

void OptionsScreen::InitToggles() {
    m_musicToggle->OnChange = {*this, [](bool isOn) { Profile().EnableMusic(isOn); }};
    m_soundToggle->OnChange = {*this, [](bool isOn) { Profile().EnableSound(isOn); }};
    m_vibrationToggle->OnChange = {*this, [](bool isOn) { Profile().EnableVibration(isOn); }};
}

void OptionsScreen::InitButtons() {
    m_supportButton->OnClick(*this, OnOpenSupport);
    m_privacyPolicyButton->OnClick(*this, [this] { OnPrivacyPolicy(); });
    m_moreGamesDialogButton->OnClick(*this, [this] { OnOpenMoreGamesDialog(); });
    m_cheatDialogButton->OnClick(*this, [this] { OpenCheatDialog(); });
}

void OptionsScreen::OnPrivacyPolicy() {
    OpenUrl(Links::Load().PrivacyPolicy);
}

void OptionsScreen::OnOpenMoreGamesDialog() {
    Dialogs().StartDialog(DialogType::MoreGames, kOpenDelay);
}

void OptionsScreen::OpenCheatDialog() {
    Dialogs().StartDialog(DialogType::Cheater, kOpenDelay);
}

void OptionsScreen::InitUserName() {
    // Switches the field's parent, so that whatever else stands under it disappears with the field
    // when tournaments are off.
    _nameUserInput->GetNode().Parent()->SetActive(TournamentController::IsEnable());
    _nameUserInput->EditEnded.Add(*this, [this](const std::string& name) { OnEndEditInputName(name); });
}

void OptionsScreen::OnEndEditInputName(const std::string& name) {
    // An empty entry is dropped and the old name stays; the field shows that name again at the
    // next activation.
    if (!name.empty()) Tournaments()->ChangeUserName(name);
}

void OptionsScreen::SetStateToggles() {
    m_musicToggle->SetValue(Profile().Music());
    m_soundToggle->SetValue(Profile().Sound());
    m_vibrationToggle->SetValue(Profile().Vibration());
}

void OptionsScreen::SetStateCheat() {
    _deviceIdLabel->SetText(DeviceCheatMode::GetDeviceId());
    // Hides just the button; the device id above is filled in whether or not the cheat mode is
    // available.
    m_cheatDialogButton->GetNode().SetActive(DeviceCheatMode::IsAvailableCheatMode());
}

}  // namespace lake
