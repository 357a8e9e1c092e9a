/*
 * Shows the season as a scrolling list of rows, applies the pending keys and winds the season up
 * after its end. Input is locked from creation until the dialog is fully shown; then the keys are
 * either transferred at once or fly to their row first, and both ways end by unlocking. The last
 * read chain is kept in a field, which steers the first scroll and later tells which rows to
 * reveal one by one. Closing after the end first claims and plays what is left.
 */
#include "live/battlepass/BattlePassDialog.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "core/ui/Clock.h"
#include "live/battlepass/BattlePass.h"
#include "live/battlepass/BattlePassAboutDialog.h"
#include "live/battlepass/BattlePassChain.h"
#include "live/battlepass/BattlePassIcon.h"
#include "live/common/LiveEvents.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"

namespace lake {

namespace {

/// The header and the flying key lie above the rows' hints, which lie one above the dialog.
constexpr int kHeaderOrder = 2;

constexpr std::string_view kFlyingKeyTemplate = "Prefabs/Interface/fly_battle_pass";
constexpr float kKeyFlightAngle = -90;
constexpr float kKeyFlightTime = 1;
constexpr float kKeyShrinkTime = 0.4f;
constexpr float kCountTime = 0.5f;
constexpr float kRevealStagger = 0.3f;

constexpr float kScrollTime = 0.3f;
constexpr float kCollectStagger = 0.25f;
constexpr float kCollectTime = 2;

}  // namespace

int BattlePassDialog::MaxSortingOrder() const {
    // The header sits exactly at this order and so does the flying key, whose particles go one
    // below.
    return Dialog::MaxSortingOrder() + kHeaderOrder;
}

void BattlePassDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("headerCanvas", _headerCanvas);
    bindings.Link("closeButton", _closeButton);
    bindings.Link("battlePassInfoButton", _battlePassInfoButton);
    bindings.Link("timeLabel", _timeLabel);
    bindings.Link("progressLabel", _progressLabel);
    bindings.Link("progressField", _progressField);
    bindings.Link("scrollRect", _scrollRect);
    bindings.Link("clock", _clock);
    bindings.Link("keyProgressIcon", _keyProgressIcon);
    bindings.Link("frame", _frame);
    bindings.TemplatePath("simpleChaiTemplate", _simpleChaiTemplate);
    bindings.TemplatePath("mainChaiTemplate", _mainChaiTemplate);
}

void BattlePassDialog::OnCreate() {
    Dialog::OnCreate();
    // Read before the progress is recalculated below, so the field holds the chain from before
    // that step.
    _currentChain = CurrentBattlePass().GetCurrentChain(false).Id;
    if (!BattlePass::IsRunning()) {
        _clock->SetEnable(false);
        CurrentBattlePass().RecalculateProgress();
    }
    // Stays locked through the opening; CheckNeedRecalculateProgress or OnKeyArrived releases it.
    SetLockDialog(true);
    _closeButton->OnClick(*this, [this] { HideDialog(); });
    _battlePassInfoButton->OnClick(*this, [this] { OpenBattlePassAboutDialog(); });
    // The rows are those of a season that is gone.
    Profile().BattlePassGenerated.Add(*this, [this] { Close(); });
}

void BattlePassDialog::OnFirstFrame() {
    const BattlePass& pass = CurrentBattlePass();
    ApplySafeArea();
    _headerCanvas->SortAt(GetCanvas().Layer, MaxSortingOrder());
    // The rows must exist before any scrolling, which looks them up by id.
    CreateRows();
    SetProgress(pass.GetCurrentAllProgress());

    if (!BattlePass::IsRunning()) {
        Profile().GetBattlePassInfo()._lastCast = false;
        RequestSave();
        // After the end the list opens at the first reward still to be taken, and at the current
        // chain only if there is none.
        if (const auto waiting = pass.GetNotTakenChainInfos(false); !waiting.empty()) {
            ScrollToChain(RowOf(waiting.front().Id), false);
            return;
        }
    }
    ScrollToCurrentChain(false);
}

void BattlePassDialog::OnFrame() {
    _timeLabel->SetText(TimeLeftText(Profile().GetBattlePassInfo()._remainingActiveTime));
}

void BattlePassDialog::OnShowCompleted() {
    Dialog::OnShowCompleted();
    CheckNeedRecalculateProgress();
}

// --- The list ---

void BattlePassDialog::SetLockDialog(bool isLocked) {
    BlockRaycasts(isLocked);
    _scrollRect->SetEnabled(!isLocked);
}

void BattlePassDialog::ApplySafeArea() {
    LowerTopEdge(*_frame, NotchShift());
}

void BattlePassDialog::CreateRows() {
    for (const BattlePassChainInfo& chain : CurrentBattlePass().BattlePassChainInfos()) {
        const std::string& path = chain.IsMainChain() ? _mainChaiTemplate : _simpleChaiTemplate;
        const Ref<BattlePassChain> row = Instantiate<BattlePassChain>(path, _scrollRect->Content());
        // Each new row goes in front of its siblings, so the first chain ends up last among them,
        // while the vector keeps the order of the ids.
        row->GetNode().SetSiblingIndex(0);
        row->Init(chain);
        _chains.push_back(row);
    }
}

BattlePassChain& BattlePassDialog::RowOf(int chainId) const {
    // Works because the ids run from 0 without gaps and the rows are stored in that order; an
    // unknown id throws.
    return *_chains.at(static_cast<std::size_t>(chainId));
}

void BattlePassDialog::ScrollToChain(const BattlePassChain& row, bool smoothly, Callback<> onComplete) {
    const auto found = std::ranges::find_if(_chains, [&row](const Ref<BattlePassChain>& one) { return one == &row; });
    // At least 1, so that a list with a single row does not divide by zero. With 30 rows the
    // divisor is 29: row 0 lies at 0, row 29 at 1.
    const auto last = static_cast<float>(std::max<std::ptrdiff_t>(std::ssize(_chains) - 1, 1));
    const float position = found == _chains.end() ? 0 : static_cast<float>(found - _chains.begin()) / last;
    ScrollTo(position, smoothly, std::move(onComplete));
}

void BattlePassDialog::ScrollToMainReward(bool smoothly, Callback<> onComplete) {
    ScrollTo(1, smoothly, std::move(onComplete));
}

void BattlePassDialog::ScrollToCurrentChain(bool smoothly) {
    if (_currentChain < std::ssize(_chains)) {
        ScrollToChain(RowOf(_currentChain), smoothly);
    } else {
        ScrollToMainReward(smoothly);
    }
}

void BattlePassDialog::ScrollTo(float position, bool smoothly, Callback<> onComplete) {
    // A scroll still running would go on moving the list against the new target.
    _scrollTween.Cancel();
    if (smoothly) {
        _scrollTween = ScrollSmoothly(*this, *_scrollRect, position, kScrollTime).OnComplete(std::move(onComplete));
    } else {
        _scrollRect->SetVerticalPosition(position);
        // Without a tween the callback runs inside this call, before the caller goes on.
        onComplete();
    }
}

// The value comes from the caller so that a tween can count it up, while the need and the
// completion are read from the season each time. With 3 of 6 keys the bar is half full; a
// completed season shows the finished text and a full bar.
void BattlePassDialog::SetProgress(int value) {
    const BattlePass& pass = CurrentBattlePass();
    const int need = pass.GetMaxProgressForCurrenChain();
    const bool isCompleted = pass.IsCompleted(true);
    _progressLabel->SetText(isCompleted ? GameText(kTextFinished) : fmt::format("{}/{}", value, need));
    _progressField->FillAmount = isCompleted ? 1 : InverseLerp(0, static_cast<float>(need), static_cast<float>(value));
}

// --- Applying the pending keys ---

void BattlePassDialog::CheckNeedRecalculateProgress() {
    BattlePass& pass = CurrentBattlePass();
    // The key flies only when there are pending keys and they leave nothing missing on the current
    // chain. Otherwise they are transferred without a show.
    if (Profile().GetBattlePassInfo()._colectedProgress > 0 && pass.GetLeftProgressToCompleteCurrentChain(true) <= 0) {
        StartFlyKeyToChainPoint();
        return;
    }
    pass.TransferCollectedProgress();
    SetLockDialog(false);
}

void BattlePassDialog::StartFlyKeyToChainPoint() {
    SetLockDialog(true);
    const Ref<Node> key = Instantiate(kFlyingKeyTemplate, GetNode());
    key->SetPosition(_keyProgressIcon->Position());
    key->GetOrAdd<Canvas>().SortAt(SortingLayer::DialogLayer, MaxSortingOrder());
    Utility::ChangeLayerAndSortingOrderFoParticle(*key, SortingLayer::DialogLayer, MaxSortingOrder() - 1);
    key->Get<Animator>()->SetTrigger("stay");

    // The keys are not transferred until the flight ends, so this is still the row whose chain
    // they complete.
    const Vec2 point = RowOf(CurrentBattlePass().GetCurrentChain(false).Id).PointPosition();
    TweenAlongPath(*key, Utility::BuildFlyCurve(key->Position(), point, kKeyFlightAngle), kKeyFlightTime)
        .WithEase(Ease::OutCubic);
    // The shrinking waits for the flight, so the key arrives after 1 + 0.4 seconds. Only then are
    // the keys applied and the dialog unlocked.
    TweenScale(*key, 0, kKeyShrinkTime).WithEase(Ease::InBack).After(kKeyFlightTime).OnComplete(*this, [this, key] {
        key->Destroy();
        OnKeyArrived();
    });
}

void BattlePassDialog::OnKeyArrived() {
    BattlePass& pass = CurrentBattlePass();
    // The transfer comes first, since the count and the rows below read the season after it.
    pass.TransferCollectedProgress();

    TweenValue(*this, 0, static_cast<float>(pass.GetProgressForCurrentChain()), kCountTime,
               [this](float value) { SetProgress(static_cast<int>(value)); });
    // Must run before the field is renewed: the delays start from the chain in which the keys set
    // out.
    UpdateChains();
    _currentChain = pass.GetCurrentChain(false).Id;
    SetLockDialog(false);
}

void BattlePassDialog::UpdateChains() {
    float delay = 0;
    for (int id = 0; id < std::ssize(_chains); ++id) {
        RowOf(id).InitStay(true, delay);
        // Raised after its use, so the old chain's row has no delay. If that was chain 3, rows 0
        // to 3 start at once, row 4 after 0.3 seconds and row 5 after 0.6.
        if (id >= _currentChain) delay += kRevealStagger;
    }
}

// --- Leaving ---

void BattlePassDialog::OpenBattlePassAboutDialog() {
    // StartDialog may give null, and then nothing is set up.
    if (auto* about = Dialogs().StartDialog<BattlePassAboutDialog>(DialogType::BattlePassAbout)) {
        about->OpenInBattlePassDialog(*this);
    }
}

void BattlePassDialog::HideDialog() {
    if (BattlePass::IsRunning()) {
        Close();
    } else {
        CheckNeedCollectAvailableRewards();
    }
}

void BattlePassDialog::CheckNeedCollectAvailableRewards() {
    // Taken before the claim below, because the animation needs the list of what was waiting until
    // then.
    const std::vector<BattlePassChainInfo> waiting = CurrentBattlePass().GetNotTakenChainInfos(false);
    if (waiting.empty()) {
        Close();
        return;
    }
    SetLockDialog(true);
    BattlePass::CheckNeedTakeRemainingRewards();

    // The callback holds its own copy of the list, as the local one is gone by the time the scroll
    // ends.
    ScrollToChain(RowOf(waiting.front().Id), true, {*this, [this, waiting] { PlayActionTakeRewards(waiting); }});
}

void BattlePassDialog::PlayActionTakeRewards(const std::vector<BattlePassChainInfo>& chains) {
    float delay = 0;
    for (const BattlePassChainInfo& chain : chains) {
        // Only the show is played here, as the claim was made before the scroll. The id is
        // captured by value because the call outlives the loop. Starts lie 0.25 seconds apart, so
        // eight rows can begin before the dialog closes after 2 seconds.
        DelayedCall(*this, delay, [this, id = chain.Id] { RowOf(id).PlayActionTakeAllRewards(); });
        delay += kCollectStagger;
    }
    DelayedCall(*this, kCollectTime, [this] { Close(); });
}

void BattlePassDialog::Close() {
    // Reached from the button, from a newly generated season and from the timer after collecting;
    // when OnClose returns true, nothing below runs.
    if (OnClose()) return;
    BattlePass& pass = CurrentBattlePass();
    pass.CheckNeedRemoveBattlePass();
    // Updated after the possible removal, so that the icon shows the state that remains. There may
    // be no icon.
    if (pass.BattlePassIcon) pass.BattlePassIcon->OnUpdate(false);
    SetLockDialog(true);
    Hide({.delay = kCloseDelay});
}

}  // namespace lake
