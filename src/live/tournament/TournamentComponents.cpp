/*
 * Ties the tournament feature's component classes, from the controller to the dialogs and the
 * widgets inside them, to the strings that stand for them in a registry.
 */
#include "live/tournament/TournamentComponents.h"

#include "live/tournament/TournamentController.h"
#include "live/tournament/TournamentRewardIcon.h"
#include "live/tournament/screens/ChangeNameDialog.h"
#include "live/tournament/screens/TournamentAboutDialog.h"
#include "live/tournament/screens/TournamentButton.h"
#include "live/tournament/screens/TournamentDialog.h"
#include "live/tournament/screens/TournamentPlayerObject.h"
#include "live/tournament/screens/TournamentRewardList.h"
#include "platform/scene/Templates.h"

namespace lake {

// The string is typed by hand beside the class, so renaming a class leaves its key as it was.
void RegisterTournamentComponents(ComponentRegistry& registry) {
    registry.Add<TournamentController>("TournamentController");
    registry.Add<ChangeNameDialog>("ChangeNameDialog");
    registry.Add<TournamentAboutDialog>("TournamentAboutDialog");
    registry.Add<TournamentButton>("TournamentButton");
    registry.Add<TournamentDialog>("TournamentDialog");
    registry.Add<TournamentPlayerObject>("TournamentPlayerObject");
    registry.Add<TournamentRewardIcon>("TournamentRewardIcon");
    registry.Add<TournamentRewardList>("TournamentRewardList");
}

}  // namespace lake
