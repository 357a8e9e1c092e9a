/*
 * Shows a text about the daily tournament with a running countdown, and leads on to a level or
 * back to what lies beneath. The caller creates the dialog, sets its options and only then shows
 * it. `OpenedFromTournamentDialog` decides how it closes, since over the leaderboard it has to
 * give touches back.
 */
#include "live/tournament/screens/TournamentAboutDialog.h"

#include "core/Game.h"
#include "core/dialogs/HandOver.h"
#include "live/tournament/TournamentController.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lake {

TournamentAboutDialog* TournamentAboutDialog::Create(int textId) {
    auto* dialog = Dialogs().CreateDialog<TournamentAboutDialog>(DialogType::TournamentAbout);
    if (dialog) dialog->Init(GameText(textId, {.countLinesInJapanese = 4}));
    return dialog;
}

void TournamentAboutDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("buttonPlay", _buttonPlay);
    bindings.Link("timeLabel", _timeLabel);
    bindings.Link("fadeObj", _fadeObj);
    bindings.Link("descriptionLabel", _descriptionLabel);
    bindings.Link("body", _body);
}

void TournamentAboutDialog::Init(const std::string& descriptionText) {
    _descriptionLabel->SetText(descriptionText);
    _tournament = Tournaments()->GetTournamentByType(TournamentType::Daily);
    _buttonClose->OnClick(*this, [this] { Close(); });
    _buttonPlay->OnClick(*this, [this] { Play(); });
}

void TournamentAboutDialog::HideButtonPlay() {
    Node& button = _buttonPlay->GetNode();
    // Only a button still visible is subtracted, so a second call changes nothing: a body of 600
    // with a button of 100 becomes 500 and stays there.
    if (button.IsActive()) _body->SetSizeY(_body->Size().y - button.Size().y);
    button.SetActive(false);
}

void TournamentAboutDialog::EnableFade(bool enable) {
    _fadeObj->SetActive(enable);
}

void TournamentAboutDialog::OnFrame() {
    if (_tournament) _timeLabel->SetText(Utility::GetTime(_tournament->WholeSecondsLeft(), 2, false));
}

// Looked up afresh at each use, so no pointer to the leaderboard is held while this dialog is
// open.
Dialog* TournamentAboutDialog::Leaderboard() const {
    return OpenedFromTournamentDialog ? Dialogs().GetDialogByType(DialogType::Tournament) : nullptr;
}

void TournamentAboutDialog::Play() {
    if (Dialog* leaderboard = Leaderboard()) leaderboard->Hide(kHideKeepingBoardBlocked);
    HandOverToLevelStart(*this);
}

void TournamentAboutDialog::Close() {
    if (!OpenedFromTournamentDialog) return Hide({.delay = kCloseDelay});
    // The leaderboard is still open beneath, so the layers and the scroll screen stay as they are.
    // Only the block that the leaderboard put on itself is lifted.
    Hide({.needUnlockLayers = false, .needEnableScrollScreen = false});
    if (Dialog* leaderboard = Leaderboard()) leaderboard->BlockRaycasts(false);
}

}  // namespace lake
