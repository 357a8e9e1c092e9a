#pragma once

#include "live/common/RewardIcon.h"
#include "live/tipsrush/TipsRushChainInfo.h"

namespace lake {

/// One reward of the tips rush: on its bar, on its ladder, or out of its safe.
class TipsRushRewardIcon final : public RewardIcon {
public:
    /// From the chain's template; null when that is missing.
    static TipsRushRewardIcon* Create(const TipsRushChainInfo& chain, Node& parent);

    /// Shows a chain's reward: its count, else its time.
    void SetChainInfo(const TipsRushChainInfo& chain);
    [[nodiscard]] ChainType GetChainType() const { return _chainType; }
    /// Pops up.
    void Show() const;
    /// Plays its joy at being won, in which a safe opens, and gives the seconds that takes.
    [[nodiscard]] float PlayTake() const;

private:
    ChainType _chainType = ChainType::COINS;
};

}  // namespace lake
