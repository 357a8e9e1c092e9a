/*
 * Shows the time left and the player's place on a menu button, and chooses what a tap opens. The
 * tournament is looked up once, at creation; its time is read every frame, but the place is
 * refreshed only through `UpdateButton`. A tap leads to the invitation, the leaderboard or a
 * notice, depending on the score, the time left and whether the player takes part.
 */
#include "live/tournament/screens/TournamentButton.h"

#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "live/tournament/screens/TournamentAboutDialog.h"
#include "live/tournament/screens/TournamentTexts.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lake {

void TournamentButton::Bind(Bindings& bindings) {
    bindings.Enum("type", _type, kTournamentTypeNames);
    bindings.Own(_button);
    bindings.Link("timeLabel", _timeLabel);
    bindings.Link("number", _number);
    bindings.Link("numberBadge", _numberBadge);
}

void TournamentButton::OnCreate() {
    _tournament = Tournaments()->GetTournamentByType(_type);
    _button->OnClick(*this, [this] { OpenDialog(); });
    SetNumber();
}

void TournamentButton::OnFrame() {
    if (!_tournament) return;
    const bool hasTime = _tournament->GetTournamentTimeLeft() > 0;
    _timeLabel->SetText(hasTime ? Utility::GetTimeShortEntry(_tournament->WholeSecondsLeft())
                                : GameText(TournamentTexts::kOver));
}

void TournamentButton::UpdateButton() {
    if (EnableUpdate) SetNumber();
}

void TournamentButton::SetNumber() {
    const bool isIn = _tournament && Tournaments()->IsPlayerInTournament(_type);
    const int place = isIn ? _tournament->GetMainTournamentData()._number : TournamentPlayerData::kNoPlace;
    // No place is -1, which leaves the label blank and hides the badge.
    _number->SetText(place >= 0 ? std::to_string(place) : "");
    _numberBadge->SetActive(place >= 0);
}

void TournamentButton::OpenDialog() {
    if (!_tournament) return;
    // With 0 points and 60 seconds left the player is invited. With 0 points and no time left an
    // invitation is pointless, so the checks below decide.
    if (_tournament->GetMainTournamentData().scores <= 0 && _tournament->GetTournamentTimeLeft() > 0) {
        if (auto* about = TournamentAboutDialog::Create(TournamentTexts::kInvitation)) about->Show(kOpenDelay);
    } else if (Tournaments()->IsPlayerInTournament(_type)) {
        Dialogs().StartDialog(DialogType::Tournament);
    } else {
        OpenNotice();
    }
}

void TournamentButton::OpenNotice() {
    Dialogs().StartInfoDialog(TournamentTexts::kNothingToShow);
    Dialog* notice = Dialogs().GetDialogByType(DialogType::Info);
    // A tournament whose time has run out but which isn't finished is kept.
    if (!notice || !_tournament->IsFinished()) return;

    // No leaderboard will ever come, and while this tournament is held the next one can't begin.
    notice->OnCloseCompleteAction.Add(*this, [this] {
        // Asked again because the tournament may have changed while the notice was open.
        if (_tournament && _tournament->IsFinished()) Tournaments()->RemoveTournament(_tournament);
    });
}

}  // namespace lake
