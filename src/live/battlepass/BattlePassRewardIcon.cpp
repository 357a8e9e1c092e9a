#include "live/battlepass/BattlePassRewardIcon.h"

#include "core/util/Utility.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Layout.h"

namespace lake {

BattlePassRewardIcon* BattlePassRewardIcon::Create(const BattlePassRewardInfo& rewardInfo, Node& parent, float scale) {
    auto* icon = Instantiate<BattlePassRewardIcon>(rewardInfo.PathToIconReward(), parent);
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

void BattlePassRewardIcon::StartPlayTakeAnimation(float delay) const {
    BattlePassRewardIcon* duplicate = Create(_rewardInfo, *GetNode().Parent(), GetNode().Scale().x);
    if (!duplicate) return;
    duplicate->GetNode().Add<IgnoreLayout>();
    duplicate->GetNode().SetPosition(GetNode().Position());
    DelayedCall(*duplicate, delay, [duplicate] {
        duplicate->GetAnimator().SetTrigger("takebattle");
        duplicate->GetNode().DestroyAfter(Utility::GetAnimLength(&duplicate->GetAnimator(), "item_take_battle_pass"));
    });
}

}  // namespace lake
