#pragma once

#include "live/battlepass/BattlePassChainInfo.h"
#include "live/common/RewardIcon.h"

namespace lake {

/// One reward on a row of the pass.
class BattlePassRewardIcon final : public RewardIcon {
public:
    /// Asserts and gives null when the reward has no template.
    static BattlePassRewardIcon* Create(const BattlePassRewardInfo& rewardInfo, Node& parent, float scale);

    /// Shows the reward's count, else its time.
    void SetRewardInfo(const BattlePassRewardInfo& rewardInfo);
    /// A copy in the same place, which keeps that place whatever the row's layout does.
    [[nodiscard]] BattlePassRewardIcon* CreateDuplicate() const;
    /// It leaps off after `delay` and vanishes.
    void StartPlayTakeAnimation(float delay);

private:
    BattlePassRewardInfo _rewardInfo;
};

}  // namespace lake
