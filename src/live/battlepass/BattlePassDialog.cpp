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
    if (!BattlePass::IsRunning()) {
        _clock->SetEnable(false);
        CurrentBattlePass().TransferCollectedProgress();
    }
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
    CreateRows();
    SetProgress(pass.GetCurrentAllProgress());

    if (!BattlePass::IsRunning()) {
        Profile().GetBattlePassInfo()._lastCast = false;
        RequestSave();
        if (const auto waiting = pass.GetNotTakenChainInfos(false); !waiting.empty()) {
            _scrollRect->SetVerticalPosition(ScrollPositionOf(waiting.front().Id));
            return;
        }
    }
    ScrollToCurrentChain();
}

void BattlePassDialog::ScrollToCurrentChain() {
    _scrollRect->SetVerticalPosition(ScrollPositionOf(CurrentBattlePass().GetCurrentChain(false).Id));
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
        row->GetNode().SetSiblingIndex(0);
        row->Init(chain);
        _chains.push_back(row);
    }
}

BattlePassChain& BattlePassDialog::RowOf(int chainId) const {
    return *_chains.at(static_cast<std::size_t>(chainId));
}

float BattlePassDialog::ScrollPositionOf(int chainId) const {
    return static_cast<float>(chainId) / static_cast<float>(_chains.size() - 1);
}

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

    const Vec2 point = RowOf(CurrentBattlePass().GetCurrentChain(false).Id).PointPosition();
    TweenAlongPath(*key, Utility::BuildFlyCurve(key->Position(), point, kKeyFlightAngle), kKeyFlightTime)
        .WithEase(Ease::OutCubic);
    TweenScale(*key, 0, kKeyShrinkTime).WithEase(Ease::InBack).After(kKeyFlightTime).OnComplete(*this, [this, key] {
        key->Destroy();
        OnKeyArrived();
    });
}

void BattlePassDialog::OnKeyArrived() {
    BattlePass& pass = CurrentBattlePass();
    const int firstReachedId = pass.GetCurrentChain(false).Id;
    pass.TransferCollectedProgress();

    TweenValue(*this, 0, static_cast<float>(pass.GetProgressForCurrentChain()), kCountTime,
               [this](float value) { SetProgress(static_cast<int>(value)); });
    for (int id = firstReachedId; id < std::ssize(_chains); ++id) {
        RowOf(id).InitStay(true, static_cast<float>(id - firstReachedId) * kRevealStagger);
    }
    SetLockDialog(false);
}

// --- Leaving ---

void BattlePassDialog::OpenBattlePassAboutDialog() {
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
    const std::vector<BattlePassChainInfo> waiting = CurrentBattlePass().GetNotTakenChainInfos(false);
    if (waiting.empty()) {
        Close();
        return;
    }
    SetLockDialog(true);
    BattlePass::CheckNeedTakeRemainingRewards();

    ScrollSmoothly(*this, *_scrollRect, ScrollPositionOf(waiting.front().Id), kScrollTime);
    float delay = kScrollTime;
    for (const BattlePassChainInfo& chain : waiting) {
        DelayedCall(*this, delay, [this, id = chain.Id] { RowOf(id).PlayActionTakeAllRewards(); });
        delay += kCollectStagger;
    }
    DelayedCall(*this, kScrollTime + kCollectTime, [this] { Close(); });
}

void BattlePassDialog::Close() {
    if (OnClose()) return;
    BattlePass& pass = CurrentBattlePass();
    pass.CheckNeedRemoveBattlePass();
    if (pass.BattlePassIcon) pass.BattlePassIcon->OnUpdate(false);
    SetLockDialog(true);
    Hide({.delay = kCloseDelay});
}

}  // namespace lake
