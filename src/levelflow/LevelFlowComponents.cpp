#include "levelflow/LevelFlowComponents.h"

#include "levelflow/AdsBottom.h"
#include "levelflow/GameReminder.h"
#include "levelflow/ItemCountView.h"
#include "levelflow/LevelStartBoosterButton.h"
#include "levelflow/LevelStartDialog.h"
#include "levelflow/LocationCompleteDialog.h"
#include "levelflow/LockObject.h"
#include "levelflow/LoseDialog.h"
#include "levelflow/RewardDialog.h"
#include "levelflow/RewardItem.h"
#include "levelflow/ShowInterstitialCompletedDialog.h"
#include "levelflow/WinDialog.h"
#include "platform/scene/Templates.h"

namespace lake {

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
