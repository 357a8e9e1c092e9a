/*
 * Fills a slot with reward icons and shows its state through two marks, the take icon for Waiting
 * and the checker for Taken. Bind supplies the nodes that the other methods use, and Init then
 * creates the icons and connects the tap. ShowState and PlayActionTake both end in SetState, the
 * one place that changes _state, and differ in the delays they pass. The slot doesn't decide by
 * itself when a reward is claimed: a tap just runs the callback from Init.
 */
#include "live/battlepass/BattlePassSlot.h"

#include "core/Game.h"
#include "core/ui/buttons/ButtonClickVisual.h"
#include "levelflow/start/LockObject.h"
#include "live/battlepass/BattlePassRewardIcon.h"
#include "live/common/LiveEvents.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Canvas.h"

namespace lake {

namespace {

constexpr int kTextLocked = 1100;
constexpr float kCheckerScale = 1.4f;
constexpr float kMarkTime = 0.3f;
constexpr float kMarkShowDelay = 0.6f;
constexpr float kMarkHideDelay = 0.4f;
constexpr float kTakeStagger = 0.1f;

/// Brings a mark up to `scaleDelta`, or away.
void SetEnableIcon(Node& iconObj, bool enable, bool smoothly, float delay, float scaleDelta) {
    // Without a time PopScale sets the scale at once and ignores the delay, so callers may pass
    // the usual delays either way.
    PopScale(iconObj, Vec2(enable ? scaleDelta : 0), {.time = smoothly ? kMarkTime : 0, .delay = delay});
}

}  // namespace

void BattlePassSlot::Init(BattlePassTypeCost typeCost, const std::vector<BattlePassRewardInfo>& rewards,
                          Callback<> onTap) {
    _typeCost = typeCost;
    for (const BattlePassRewardInfo& reward : rewards) {
        // A reward that gets no icon is skipped, so _rewardIcons can be shorter than `rewards` and
        // its indices needn't match.
        if (auto* icon = BattlePassRewardIcon::Create(reward, *_rewardIconRoot, _iconScale))
            _rewardIcons.emplace_back(icon);
    }
    _rewardButton->Clicked.Add(std::move(onTap));
}

void BattlePassSlot::ShowState(State state, bool smoothly) {
    SetState(state, smoothly, kMarkShowDelay, kMarkHideDelay);
}

void BattlePassSlot::PlayActionTake() {
    if (_state == State::Taken) return;
    float delay = 0;
    for (const Ref<BattlePassRewardIcon>& icon : _rewardIcons) {
        // The slot's own icons stay where they are and their duplicates fly off one after another:
        // three icons give delays of 0, 0.1 and 0.2.
        if (BattlePassRewardIcon* duplicate = icon->CreateDuplicate()) duplicate->StartPlayTakeAnimation(delay);
        delay += kTakeStagger;
    }
    // The take icon starts to shrink at once and needs kMarkTime for it; the checker waits exactly
    // that long, so the two marks don't overlap.
    SetState(State::Taken, true, kMarkTime, 0);
}

void BattlePassSlot::CreateLockObject() {
    if (_lockObject) return;
    _lockObject = Instantiate<LockObject>(_lockObjectTemplate, *_lockObjectDummy);
    if (!_lockObject) return;
    if (const Dialog* dialog = GetNode().GetInParents<Dialog>()) {
        // One step above the dialog's canvas on the same layer, so that the hint isn't hidden
        // behind the dialog.
        _lockObject->SetSorting(dialog->GetCanvas().Layer, dialog->GetCanvas().Order + 1);
    }
    using enum LockObject::Direction;
    _lockObject->SetDirection(_typeCost == BattlePassTypeCost::Free ? Left : Right, true);
    _lockObject->GetNode().SetLocalPosition({});
    _lockObject->Show(GameText(kTextLocked));
}

void BattlePassSlot::Bind(Bindings& bindings) {
    bindings.Own(_rewardButton);
    bindings.Own(_buttonClickVisual);
    bindings.Link("rewardIconRoot", _rewardIconRoot);
    bindings.Link("takeIcon", _takeIcon);
    bindings.Link("checker", _checker);
    bindings.Link("lockObjectDummy", _lockObjectDummy);
    bindings.TemplatePath("lockObjectTemplate", _lockObjectTemplate);
    bindings.Value("iconScale", _iconScale);
}

void BattlePassSlot::SetState(State state, bool smoothly, float showDelay, float hideDelay) {
    _state = state;
    const bool isWaiting = state == State::Waiting;
    const bool isTaken = state == State::Taken;
    _buttonClickVisual->SetEnabled(!isTaken);
    // At most one mark is up, and Ahead hides both. Each mark takes the delay of its own
    // direction: when ShowState goes smoothly from Waiting to Taken, the take icon leaves after
    // 0.4 and the checker comes after 0.6.
    SetEnableIcon(*_takeIcon, isWaiting, smoothly, isWaiting ? showDelay : hideDelay, 1);
    SetEnableIcon(*_checker, isTaken, smoothly, isTaken ? showDelay : hideDelay, kCheckerScale);
}

}  // namespace lake
