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

    // A tap on a reward: it is claimed once the chain is open for it, and until then a hint says why it isn't.
    virtual void TakeFreeReward() {}
    virtual void TakePayReward() {}

protected:
    void Bind(Bindings& bindings) override;
    /// Calls `AddSlot` for each claim of the chain.
    virtual void InitSlots(const BattlePassChainInfo& chain) = 0;
    // A copy of the reward leaps off, and the slot's mark turns to taken.
    virtual void PlayActionTakeFreeReward() {}
    virtual void PlayActionTakePayReward() {}

    void AddSlot(BattlePassSlot& slot, BattlePassTypeCost typeCost, const std::vector<BattlePassRewardInfo>& rewards,
                 Callback<> onTap);
    /// Grants the slot's reward unless it was taken already; a chain that isn't open for it shows the hint instead.
    /// True when it was granted now.
    bool Claim(BattlePassSlot& slot, bool isOpen);
    /// The applied keys have reached it; for the main row, all of them.
    [[nodiscard]] bool IsReached() const;

private:
    void ShowMarks(bool smoothly);
    /// The point's number, and its green once the keys have gone past the chain.
    void InitPoint();
    /// Opens the line to the next row, or folds it away once this row is reached.
    void SetEnableSeparator(Node& separator, bool enable, bool smoothly, float delay, Callback<> onComplete);

    Ref<Text> _pointNumberLabel;
    Ref<Node> _separator;
    Ref<Node> _pointfieldGreen;
    std::vector<Ref<BattlePassSlot>> _slots;
    BattlePassChainInfo _info;
};

}  // namespace lake
