#include "live/tournament/screens/ChangeNameDialog.h"

#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "live/tournament/screens/PlayerNameInput.h"
#include "live/tournament/screens/TournamentDialog.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace lake {
namespace {

TournamentDialog* Leaderboard() {
    return Dialogs().GetDialogByType<TournamentDialog>(DialogType::Tournament);
}

}  // namespace

void ChangeNameDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("userNameInput", _userNameInput);
    bindings.Link("apllyButton", _apllyButton);
    bindings.Link("closeButton", _closeButton);
}

void ChangeNameDialog::OnCreate() {
    Dialog::OnCreate();
    ShowPlayerNameIn(*_userNameInput);
    _apllyButton->OnClick(*this, [this] { Apply(); });
    _closeButton->OnClick(*this, [this] { Close(); });
}

void ChangeNameDialog::Apply() {
    const std::string& name = _userNameInput->GetText();
    if (name.empty()) return ShowPlayerNameIn(*_userNameInput);
    if (name != Tournaments()->GetUserName()) {
        Tournaments()->ChangeUserName(name);
        if (TournamentDialog* leaderboard = Leaderboard()) leaderboard->UpdateUserName(name);
    }
    Close();
}

void ChangeNameDialog::Close() {
    if (TournamentDialog* leaderboard = Leaderboard()) leaderboard->BlockRaycasts(false);
    Hide(kHideKeepingBoardBlocked);
}

}  // namespace lake
