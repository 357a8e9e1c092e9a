/*
 * Keeps the list of the menu's tournament buttons, one for a type, and compares it with the saved
 * records. Records without a button give template paths for the menu to create, and buttons
 * without a record are handed back for removal. An entry can go empty when its button is gone, so
 * it is tested before use.
 */
#include <fmt/format.h>

#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Node.h"

namespace lake {

std::vector<std::string> TournamentController::GetButtonsTemplateToCreate() const {
    std::vector<std::string> paths;
    for (const auto& data : _tournamentControllerData._tournamentDatas) {
        if (GetTournamentButtonByType(data->_type)) continue;
        paths.push_back(fmt::format("Prefabs/Tournament/Buttons/{}Button", NameOf(data->_type)));
    }
    return paths;
}

void TournamentController::CreateMissingButtons() const {
    if (Menu() && Menu()->IsEnabled() && !GetButtonsTemplateToCreate().empty()) Menu()->InitTournamentIcons();
}

void TournamentController::AddTournamentButton(Node& button) {
    auto* added = button.Get<TournamentButtonAbstract>();
    // A second button of the same type is silently refused, and so is one without a tournament,
    // since its type is what it is found by.
    if (!added || !added->GetTournament() || GetTournamentButtonByType(added->GetTournament()->GetType())) return;
    _tournamentButtons.emplace_back(added);
}

TournamentButtonAbstract* TournamentController::GetTournamentButtonByType(TournamentType type) const {
    for (const auto& button : _tournamentButtons) {
        if (button && button->GetTournament() && button->GetTournament()->GetType() == type) return button.Get();
    }
    return nullptr;
}

void TournamentController::UpdateTournamentButtons() const {
    for (const auto& button : _tournamentButtons) {
        if (button) button->UpdateButton();
    }
}

std::vector<Node*> TournamentController::GetButtonsToRemove() const {
    const auto isHeld = [this](const Ref<Tournament>& tournament) {
        return tournament &&
               Utility::Contains(_tournamentControllerData._tournamentDatas, tournament->GetTournamentData());
    };
    std::vector<Node*> orphans;
    for (const auto& button : _tournamentButtons) {
        // The records decide, so a button is also listed after the level gate has cleared them.
        if (button && !isHeld(button->GetTournament())) orphans.push_back(&button->GetNode());
    }
    return orphans;
}

void TournamentController::RemoveTournamentButton(Node& button) {
    // Entries that have gone empty are swept out too; they are tested first because they have no
    // node to compare.
    std::erase_if(_tournamentButtons, [&](const auto& listed) { return !listed || &listed->GetNode() == &button; });
}

}  // namespace lake
