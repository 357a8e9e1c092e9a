#pragma once

#include "live/battlepass/BattlePassChain.h"

namespace lake {

/// The top row, with all that the main reward holds.
class BattlePassChainMain final : public BattlePassChain {
public:
    /// Counts the pending keys too, unlike the row's marks.
    void TakePayReward() override;

private:
    void Bind(Bindings& bindings) override;
    void InitSlots(const BattlePassChainInfo& chain) override;
    void PlayActionTakePayReward() override;

    Ref<BattlePassSlot> _rewardButton;
};

}  // namespace lake
