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
    _pointNumberLabel->SetText(std::to_string(_info.Id + 1));
    InitSlots(_info);
    InitStay(false, 0);
}

void BattlePassChain::InitStay(bool smoothly, float delaySeparator) {
    SetEnableSeparator(*_separator, !IsReached(), smoothly, delaySeparator,
                       {*this, [this, smoothly] { ShowMarks(smoothly); }});
}

void BattlePassChain::SetEnableSeparator(Node& separator, bool enable, bool smoothly, float delay,
                                         Callback<> onComplete) {
    PopScale(separator, {enable ? 1 : 0, separator.Scale().y},
             {.time = smoothly ? kSeparatorTime : 0, .delay = delay, .onComplete = std::move(onComplete)});
}

void BattlePassChain::PlayActionTakeAllRewards() {
    for (const Ref<BattlePassSlot>& slot : _slots) slot->PlayActionTake();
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
                              const std::vector<BattlePassRewardInfo>& rewards) {
    slot.Init(typeCost, rewards, {*this, [this, tapped = Ref(slot)] { TakeReward(*tapped); }});
    _slots.emplace_back(slot);
}

bool BattlePassChain::IsReached() const {
    const BattlePass& pass = CurrentBattlePass();
    return _info.IsMainChain() ? pass.IsCompleted(false) : pass.IsChainUnlock(_info.Id);
}

void BattlePassChain::ShowMarks(bool smoothly) {
    using enum BattlePassSlot::State;
    const bool isReached = IsReached();
    _pointfieldGreen->SetActive(isReached);
    for (const Ref<BattlePassSlot>& slot : _slots) {
        const auto state = BattlePass::IsRewardedReceived(slot->TypeCost(), _info.Id) ? Taken : Waiting;
        slot->ShowState(isReached ? state : Ahead, smoothly);
    }
}

void BattlePassChain::TakeReward(BattlePassSlot& slot) {
    if (!IsReached()) {
        slot.CreateLockObject();
    } else if (!BattlePass::IsRewardedReceived(slot.TypeCost(), _info.Id)) {
        BattlePass::GiveReward(slot.TypeCost(), _info);
        slot.PlayActionTake();
    }
}

}  // namespace lake
