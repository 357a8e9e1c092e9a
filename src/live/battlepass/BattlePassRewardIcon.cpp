/*
 * Builds the icon of one reward under a given parent and can send a copy of it leaping away. The
 * icon keeps its own copy of the reward, so that CreateDuplicate can run the same Create again.
 */
#include "live/battlepass/BattlePassRewardIcon.h"

#include "core/util/Utility.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"
#include "platform/ui/layout/Layout.h"

namespace lake {

BattlePassRewardIcon* BattlePassRewardIcon::Create(const BattlePassRewardInfo& rewardInfo, Node& parent, float scale) {
    Node* node = rewardInfo.GetIconReward(parent);
    auto* icon = node ? node->Get<BattlePassRewardIcon>() : nullptr;
    if (!Utility::myassert(icon != nullptr)) return nullptr;
    icon->SetRewardInfo(rewardInfo);
    icon->GetNode().SetScale(scale);
    return icon;
}

void BattlePassRewardIcon::SetRewardInfo(const BattlePassRewardInfo& rewardInfo) {
    _rewardInfo = rewardInfo;
    // The season's main reward carries its own picture and no count.
    if (rewardInfo.Type == BattlePassTypeReward::MAIN) return;
    SetAmount(rewardInfo.Count, rewardInfo.Time);
}

BattlePassRewardIcon* BattlePassRewardIcon::CreateDuplicate() const {
    // Create takes one factor for the whole node, so the x scale stands for both axes.
    BattlePassRewardIcon* duplicate = Create(_rewardInfo, *GetNode().Parent(), GetNode().Scale().x);
    if (!duplicate) return nullptr;
    // It leaves the layout before it gets its position, which the row could otherwise change.
    duplicate->GetNode().Add<IgnoreLayout>();
    duplicate->GetNode().SetPosition(GetNode().Position());
    return duplicate;
}

void BattlePassRewardIcon::StartPlayTakeAnimation(float delay) {
    DelayedCall(*this, delay, [this] {
        GetAnimator().SetTrigger("takebattle");
        // Counted from the moment the clip is triggered, not from the call, so the delay doesn't
        // cut the clip short.
        GetNode().DestroyAfter(Utility::GetAnimLength(&GetAnimator(), "item_take_battle_pass"));
    });
}

}  // namespace lake
