#include "live/tournament/screens/ChangeNameDialog.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "live/tournament/screens/PlayerNameInput.h"
#include "live/tournament/screens/TournamentDialog.h"
#include "platform/animation/Animator.h"
#include "platform/base/Utf8.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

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
    bindings.Link("lengthLabel", _lengthLabel);
    bindings.Link("ruleAnimator", _ruleAnimator);
}

void ChangeNameDialog::OnCreate() {
    Dialog::OnCreate();
    _userNameInput->Changed.Add(*this, [this](const std::string& typed) { OnNameChanged(typed); });
    ShowPlayerName();
    _apllyButton->OnClick(*this, [this] { Apply(); });
    _closeButton->OnClick(*this, [this] { Close(); });
}

void ChangeNameDialog::Apply() {
    const std::string& name = _userNameInput->GetText();
    if (name.empty()) return ShowPlayerName();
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

void ChangeNameDialog::ShowPlayerName() {
    _isShowingStoredName = true;
    ShowPlayerNameIn(*_userNameInput);
    // The field tells nothing when it held that name already.
    OnNameChanged(_userNameInput->GetText());
    _isShowingStoredName = false;
}

void ChangeNameDialog::OnNameChanged(const std::string& typed) {
    // The filter writes the cleaned text back within this change or right after it: the count reads the field, and
    // only a clean text is final. A character is refused when the text grew and what it keeps did not; a blank of
    // the stored name that goes with the first letter typed is no fault of the player's.
    const auto keptLength = [](const std::string& text) {
        return Utf8Length(Utility::ReturnNoSpecialCharacters(text));
    };
    const bool isRefused = Utf8Length(typed) > Utf8Length(_lastText) && keptLength(typed) <= keptLength(_lastText);
    _lastText = typed;

    const int limit = _userNameInput->CharacterLimit;
    const int length = static_cast<int>(Utf8Length(_userNameInput->GetText()));
    const bool isClean = typed == Utility::ReturnNoSpecialCharacters(typed);
    if (!_isShowingStoredName) {
        if (isRefused) _ruleAnimator->SetTrigger("refuse");
        if (isClean && length == limit) _ruleAnimator->SetTrigger("full");
    }
    _lengthLabel->SetText(fmt::format("{}/{}", length, limit));
}

}  // namespace lake
