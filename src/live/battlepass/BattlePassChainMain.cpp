#include "live/battlepass/BattlePassChainMain.h"

#include "live/battlepass/BattlePassSlot.h"
#include "platform/scene/Bindings.h"

namespace lake {

void BattlePassChainMain::Bind(Bindings& bindings) {
    BattlePassChain::Bind(bindings);
    bindings.Link("rewardButton", _rewardButton);
}

void BattlePassChainMain::InitSlots(const BattlePassChainInfo& /*chain*/) {
    AddSlot(*_rewardButton, BattlePassTypeCost::Pay, BattlePassMainRewardContent());
}

}  // namespace lake
