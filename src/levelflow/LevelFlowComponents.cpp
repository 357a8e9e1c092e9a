#include "levelflow/LevelFlowComponents.h"

#include "levelflow/AdsBottom.h"
#include "levelflow/GameReminder.h"
#include "levelflow/ItemCountView.h"
#include "levelflow/LockObject.h"
#include "levelflow/RewardDialog.h"
#include "platform/scene/Templates.h"

namespace lake {

void RegisterLevelFlowComponents(ComponentRegistry& registry) {
    registry.Add<AdsBottom>("AdsBottom");
    registry.Add<GameReminder>("GameReminder");
    registry.Add<ItemCountView>("ItemCountView");
    registry.Add<LockObject>("LockObject");
    registry.Add<RewardDialog>("RewardDialog");
}

}  // namespace lake
