/*
 * Drives one row of the pass dialog. `Init` stores the chain and lets the subclass add its slots,
 * then `InitStay` scales the separator and, when that is done, marks each slot as ahead, waiting
 * or taken. What is reached or taken is asked of the pass each time, so calling `InitStay` again
 * brings the row up to date. Taps go through `Claim`, which grants a reward or shows the lock
 * hint.
 */
#include "live/battlepass/BattlePassChain.h"

#include <utility>

#include "core/util/Utility.h"
#include "live/battlepass/BattlePass.h"
#include "live/battlepass/BattlePassSlot.h"
#include "live/common/LiveEvents.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr float kSeparatorTime = 0.7f;

}  // namespace

void BattlePassChain::Init(const BattlePassChainInfo& battlePassChainInfo) {
    _info = battlePassChainInfo;
    // The slots have to exist before `InitStay`, whose marks are set by walking through them.
    InitSlots(_info);
    InitStay(false, 0);
}

void BattlePassChain::InitStay(bool smoothly, float delaySeparator) {
    SetEnableSeparator(*_separator, !IsReached(), smoothly, delaySeparator,
                       {*this, [this, smoothly] { ShowMarks(smoothly); }});
}

// Only the width changes, to 1 or 0, and the height stays. Without `smoothly` the time is 0.
void BattlePassChain::SetEnableSeparator(Node& separator, bool enable, bool smoothly, float delay,
                                         Callback<> onComplete) {
    PopScale(separator, {enable ? 1 : 0, separator.Scale().y},
             {.time = smoothly ? kSeparatorTime : 0, .delay = delay, .onComplete = std::move(onComplete)});
}

// Only plays the animations and grants nothing.
void BattlePassChain::PlayActionTakeAllRewards() {
    PlayActionTakeFreeReward();
    PlayActionTakePayReward();
}

Vec2 BattlePassChain::PointPosition() const {
    return _pointfieldGreen->Position();
}

void BattlePassChain::Bind(Bindings& bindings) {
    bindings.Link("pointNumberLabel", _pointNumberLabel);
    bindings.Link("separator", _separator);
    bindings.Link("pointfieldGreen", _pointfieldGreen);
}

void BattlePassChain::AddSlot(BattlePassSlot& slot, BattlePassTypeCost typeCost,
                              const std::vector<BattlePassRewardInfo>& rewards, Callback<> onTap) {
    slot.Init(typeCost, rewards, std::move(onTap));
    _slots.emplace_back(slot);
}

// The caller decides whether the slot is open, so a subclass can ask for more than a reached
// chain. False covers both a locked slot and a reward already taken, and only the locked one shows
// a hint.
bool BattlePassChain::Claim(BattlePassSlot& slot, bool isOpen) {
    if (!isOpen) {
        slot.CreateLockObject();
        return false;
    }
    if (BattlePass::IsRewardedReceived(slot.TypeCost(), _info.Id)) return false;
    BattlePass::GiveReward(slot.TypeCost(), _info);
    return true;
}

bool BattlePassChain::IsReached() const {
    const BattlePass& pass = CurrentBattlePass();
    // The main chain needs all the keys, as there is no later chain whose start could unlock it.
    return _info.IsMainChain() ? pass.IsCompleted(false) : pass.IsChainUnlock(_info.Id);
}

void BattlePassChain::ShowMarks(bool smoothly) {
    using enum BattlePassSlot::State;
    const bool isReached = IsReached();
    for (const Ref<BattlePassSlot>& slot : _slots) {
        const auto state = BattlePass::IsRewardedReceived(slot->TypeCost(), _info.Id) ? Taken : Waiting;
        // A row that isn't reached shows all its slots as ahead, whatever the claims say.
        slot->ShowState(isReached ? state : Ahead, smoothly);
    }
    InitPoint();
}

void BattlePassChain::InitPoint() {
    // Ids start at 0 and the numbers on screen at 1, so chain 0 shows 1.
    _pointNumberLabel->SetText(std::to_string(_info.Id + 1));
    // The main chain is the last, so no keys go past it.
    _pointfieldGreen->SetActive(CurrentBattlePass().IsChainUnlock(_info.Id));
}

}  // namespace lake
