#pragma once

#include "live/battlepass/BattlePassChain.h"

namespace lake {

/// The top row, with all that the main reward holds.
class BattlePassChainMain final : public BattlePassChain {
private:
    void Bind(Bindings& bindings) override;
    void InitSlots(const BattlePassChainInfo& chain) override;

    Ref<BattlePassSlot> _rewardButton;
};

}  // namespace lake
