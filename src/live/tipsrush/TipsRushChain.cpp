/*
 * Fills one row of the ladder from its own id and the id of the current chain. Rows below the
 * current one are ticked off, the current one glows, and those above it show a lock that explains
 * itself on a tap. Nothing here updates a row afterwards, so it keeps the state that it had when
 * the ladder was built.
 */
#include "live/tipsrush/TipsRushChain.h"

#include "core/Game.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tipsrush/TipsRushRewardIcon.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

void ExplainLock() {
    // Repeated taps don't stack a second dialog over the first.
    if (!Dialogs().GetDialogByType(DialogType::TipsRushLockChain)) Dialogs().StartDialog(DialogType::TipsRushLockChain);
}

}  // namespace

void TipsRushChain::Init(const TipsRushChainInfo& info) {
    const int currentId = CurrentTipsRush().GetCurrentChainId();
    // Ids count from 0 and the label from 1, so the safe, id 24, reads "25".
    _pointNumberLabel->SetText(std::to_string(info.Id + 1));
    _needLabel->SetText(std::to_string(TipsRush::GetMaxProgressByChainId(info.Id)));
    TipsRushRewardIcon::Create(info, *_rewardIconRoot);

    _pointfieldGreen->SetActive(info.Id < currentId);
    _checker->SetActive(info.Id < currentId);
    _glow->SetActive(info.Id == currentId);
    _lock->SetActive(info.Id > currentId);
    // The ends of the ladder have no neighbour to be joined to: id 0 gets no line below, the safe
    // none above.
    _lineDown->SetActive(info.Id > 0);
    _lineUp->SetActive(info.Id < kTipsRushSafeId);
    if (info.Id > currentId) _buttonReward->OnClick(*this, ExplainLock);
}

void TipsRushChain::Bind(Bindings& bindings) {
    bindings.Link("buttonReward", _buttonReward);
    bindings.Link("rewardIconRoot", _rewardIconRoot);
    bindings.Link("pointNumberLabel", _pointNumberLabel);
    bindings.Link("needLabel", _needLabel);
    bindings.Link("pointfieldGreen", _pointfieldGreen);
    bindings.Link("glow", _glow);
    bindings.Link("lock", _lock);
    bindings.Link("checker", _checker);
    bindings.Link("lineUp", _lineUp);
    bindings.Link("lineDown", _lineDown);
}

}  // namespace lake
