/*
 * Draws one chain's progress as text and fill, with its reward at the end. ShowCurrentChain does
 * both from the record, while SetProgress and PutUpReward let a caller show another chain or
 * amount.
 */
#include "live/tipsrush/TipsRushBar.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tipsrush/TipsRushRewardIcon.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lake {

void TipsRushBar::SetProgress(int progress, int chainId) {
    const int need = TipsRush::GetMaxProgressByChainId(chainId);
    _progressLabel->SetText(fmt::format("{}/{}", progress, need));
    // 50 of 200 fills a quarter. The need is at least 100 for any chain from 0 up, so the range is
    // never empty.
    _progressField->FillAmount = InverseLerp(0, static_cast<float>(need), static_cast<float>(progress));
}

TipsRushRewardIcon* TipsRushBar::PutUpReward(int chainId) {
    const TipsRushChainInfo* chain = CurrentTipsRush().GetChainById(chainId);
    // The bar doesn't keep the new icon; a caller that wants to move or replace it needs the
    // returned pointer.
    return chain ? TipsRushRewardIcon::Create(*chain, *_rewardIconRoot) : nullptr;
}

void TipsRushBar::ShowCurrentChain() {
    const TipsRushInfo& event = Profile().GetTipsRushInfo();
    // With 120 in the record and 50 still to show, the bar stands at 70. Just after a chain is
    // filled the record may hold 20 with 50 to show, and the bar then starts at 0, not at -30.
    SetProgress(std::max(event._currentProgress - CurrentTipsRush().CollectedProgress, 0), event._currentChain);
    PutUpReward(event._currentChain);
}

void TipsRushBar::Bind(Bindings& bindings) {
    bindings.Link("progressLabel", _progressLabel);
    bindings.Link("progressField", _progressField);
    bindings.Link("rewardIconRoot", _rewardIconRoot);
}

}  // namespace lake
