/*
 * Declares the row that pairs a Free slot with a Pay slot; both are linked in Bind before
 * InitSlots fills them, and each is claimed on its own.
 */
#pragma once

#include "live/battlepass/BattlePassChain.h"

namespace lake {

/// A row with one reward on each track.
class BattlePassChainSimple final : public BattlePassChain {
public:
    void TakeFreeReward() override;
    void TakePayReward() override;

private:
    void Bind(Bindings& bindings) override;
    void InitSlots(const BattlePassChainInfo& chain) override;
    void PlayActionTakeFreeReward() override;
    void PlayActionTakePayReward() override;

    Ref<BattlePassSlot> _rewardFreeButton;
    Ref<BattlePassSlot> _rewardPayButton;
};

}  // namespace lake
