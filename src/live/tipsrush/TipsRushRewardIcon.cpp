/*
 * Makes a reward's picture from its template, gives it the amount to show and plays its
 * animations.
 */
#include "live/tipsrush/TipsRushRewardIcon.h"

#include "core/util/Utility.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"

namespace lake {

TipsRushRewardIcon* TipsRushRewardIcon::Create(const TipsRushChainInfo& chain, Node& parent) {
    Node* node = chain.GetIconReward(parent);
    // The result is null in two cases: no node was made, or the node lacks this component.
    auto* icon = node ? node->Get<TipsRushRewardIcon>() : nullptr;
    if (!icon) return nullptr;
    icon->SetChainInfo(chain);
    return icon;
}

void TipsRushRewardIcon::SetChainInfo(const TipsRushChainInfo& chain) {
    // Stored before the early return, since callers ask for the type of a safe too.
    _chainType = chain.Type;
    // The safe's boosters show themselves when it opens.
    if (chain.Type == ChainType::SAFE) return;
    SetAmount(chain.Count, chain.Time);
}

void TipsRushRewardIcon::Show() const {
    GetAnimator().Play("show_item");
}

float TipsRushRewardIcon::PlayTake() const {
    GetAnimator().SetTrigger("take");
    // The caller waits for this length, so it has to be that of the clip which the trigger starts.
    return Utility::GetAnimLength(&GetAnimator(), "item_take");
}

}  // namespace lake
