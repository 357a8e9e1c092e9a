/*
 * Fills a row's two slots from its chain and handles a tap on either. Each tap passes through the
 * shared claim, with the row being reached as its condition, and the slot's animation follows only
 * a successful claim.
 */
#include "live/battlepass/BattlePassChainSimple.h"

#include "live/battlepass/BattlePassSlot.h"
#include "platform/scene/Bindings.h"

namespace lake {

void BattlePassChainSimple::TakeFreeReward() {
    if (Claim(*_rewardFreeButton, IsReached())) PlayActionTakeFreeReward();
}

void BattlePassChainSimple::TakePayReward() {
    if (Claim(*_rewardPayButton, IsReached())) PlayActionTakePayReward();
}

void BattlePassChainSimple::Bind(Bindings& bindings) {
    BattlePassChain::Bind(bindings);
    bindings.Link("rewardFreeButton", _rewardFreeButton);
    bindings.Link("rewardPayButton", _rewardPayButton);
}

void BattlePassChainSimple::InitSlots(const BattlePassChainInfo& chain) {
    // An absent reward adds no slot and no tap handler, and the optional must be checked before it
    // is read.
    if (chain._freeReward) {
        AddSlot(*_rewardFreeButton, BattlePassTypeCost::Free, {*chain._freeReward},
                {*this, [this] { TakeFreeReward(); }});
    }
    if (chain._payReward) {
        AddSlot(*_rewardPayButton, BattlePassTypeCost::Pay, {*chain._payReward}, {*this, [this] { TakePayReward(); }});
    }
}

void BattlePassChainSimple::PlayActionTakeFreeReward() {
    _rewardFreeButton->PlayActionTake();
}

void BattlePassChainSimple::PlayActionTakePayReward() {
    _rewardPayButton->PlayActionTake();
}

}  // namespace lake
