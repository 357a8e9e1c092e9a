#pragma once

#include <vector>

#include "live/battlepass/BattlePassChainInfo.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class BattlePassSlot;
class Text;

/// One row of the pass dialog: a numbered point and the chain's rewards, veiled while the chain is still ahead.
class BattlePassChain : public Component {
public:
    void Init(const BattlePassChainInfo& battlePassChainInfo);
    /// Shows whether the chain is reached and which rewards are taken; smoothly, the veil moves after the delay.
    void InitStay(bool smoothly, float delaySeparator);
    /// For rewards that have just been granted without a tap.
    void PlayActionTakeAllRewards();
    [[nodiscard]] Vec2 PointPosition() const;

protected:
    void Bind(Bindings& bindings) override;
    /// Calls `AddSlot` for each claim of the chain.
    virtual void InitSlots(const BattlePassChainInfo& chain) = 0;
    void AddSlot(BattlePassSlot& slot, BattlePassTypeCost typeCost, const std::vector<BattlePassRewardInfo>& rewards);

private:
    [[nodiscard]] bool IsReached() const;
    void ShowMarks(bool smoothly);
    /// Opens the line to the next row, or folds it away once this row is reached.
    void SetEnableSeparator(Node& separator, bool enable, bool smoothly, float delay, Callback<> onComplete);
    void TakeReward(BattlePassSlot& slot);

    Ref<Text> _pointNumberLabel;
    Ref<Node> _separator;
    Ref<Node> _pointfieldGreen;
    std::vector<Ref<BattlePassSlot>> _slots;
    BattlePassChainInfo _info;
};

}  // namespace lake
