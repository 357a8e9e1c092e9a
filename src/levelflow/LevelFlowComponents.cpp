/*
 * Registers the component types of the level flow, from the ad strip and the Play reminder to the
 * start and end dialogs and their parts, each under a string equal to its class name.
 */
#include "levelflow/LevelFlowComponents.h"

#include "levelflow/AdsBottom.h"
#include "levelflow/GameReminder.h"
#include "levelflow/end/LocationCompleteDialog.h"
#include "levelflow/end/LoseDialog.h"
#include "levelflow/end/RewardDialog.h"
#include "levelflow/end/RewardItem.h"
#include "levelflow/end/ShowInterstitialCompletedDialog.h"
#include "levelflow/end/WinDialog.h"
#include "levelflow/start/ItemCountView.h"
#include "levelflow/start/LevelStartBoosterButton.h"
#include "levelflow/start/LevelStartDialog.h"
#include "levelflow/start/LockObject.h"
#include "platform/scene/Templates.h"

namespace lake {

// A component that is added to the level flow needs its header above and a line here. Add takes
// the type as a template argument and the name as text, so renaming a class means changing both.
// The entries are in alphabetical order.
void RegisterLevelFlowComponents(ComponentRegistry& registry) {
    registry.Add<AdsBottom>("AdsBottom");
    registry.Add<GameReminder>("GameReminder");
    registry.Add<ItemCountView>("ItemCountView");
    registry.Add<LevelStartBoosterButton>("LevelStartBoosterButton");
    registry.Add<LevelStartDialog>("LevelStartDialog");
    registry.Add<LocationCompleteDialog>("LocationCompleteDialog");
    registry.Add<LockObject>("LockObject");
    registry.Add<LoseDialog>("LoseDialog");
    registry.Add<RewardDialog>("RewardDialog");
    registry.Add<RewardItem>("RewardItem");
    registry.Add<ShowInterstitialCompletedDialog>("ShowInterstitialCompletedDialog");
    registry.Add<WinDialog>("WinDialog");
}

}  // namespace lake
