/*
 * Shows the whole content of the main reward in one slot on the Pay track and plays its leaving
 * only when the claim succeeds.
 */
#include "live/battlepass/BattlePassChainMain.h"

#include "live/battlepass/BattlePass.h"
#include "live/battlepass/BattlePassSlot.h"
#include "live/common/LiveEvents.h"
#include "platform/scene/Bindings.h"

namespace lake {

void BattlePassChainMain::TakePayReward() {
    if (Claim(*_rewardButton, CurrentBattlePass().IsCompleted(true))) PlayActionTakePayReward();
}

void BattlePassChainMain::Bind(Bindings& bindings) {
    BattlePassChain::Bind(bindings);
    bindings.Link("rewardButton", _rewardButton);
}

// The chain is ignored, because its reward names only the type; the slot needs the full list.
void BattlePassChainMain::InitSlots(const BattlePassChainInfo& /*chain*/) {
    AddSlot(*_rewardButton, BattlePassTypeCost::Pay, BattlePassMainRewardContent(),
            {*this, [this] { TakePayReward(); }});
}

void BattlePassChainMain::PlayActionTakePayReward() {
    _rewardButton->PlayActionTake();
}

}  // namespace lake
