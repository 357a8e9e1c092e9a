/*
 * Shows on the icon's bar, step by step, the progress that the record already holds.
 * `ShowMoreProgress` takes a step from the collected tips and counts the bar up; `OnBarFilled`
 * then either moves on to the next chain, and so back to `ShowMoreProgress`, or finds that it has
 * caught up. Earned rewards fly off while the bar goes on, so the menu is released by whichever
 * ends last, the count or a flight. The safe doesn't fly: it waits until the menu is free and goes
 * to a reward dialog.
 */
#include "live/tipsrush/TipsRushIcon.h"

#include <cmath>

#include "core/Game.h"
#include "core/ui/Clock.h"
#include "levelflow/end/RewardDialog.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tipsrush/TipsRushBar.h"
#include "live/tipsrush/TipsRushRewardIcon.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kAppearDelay = 0.3f;
constexpr float kCountTime = 0.8f;

constexpr int kFlyingRewardOrder = 100;
constexpr float kFlightAngle = 90;
/// Between rewards that stop in the middle of the screen together.
constexpr float kStopSpacing = 150;

/// The reward owns its flight, which so outlasts the icon.
void FlyHome(TipsRushRewardIcon& reward, const Callback<>& onArrived) {
    const bool isCoins = reward.GetChainType() == ChainType::COINS;
    MenuBoard& menu = *Menu();
    // It runs after this function has returned, so it holds copies and no references to the locals
    // or to `onArrived`.
    const auto finish = [isCoins, onArrived] {
        if (isCoins) Menu()->SetCoinsCountLabel(true);
        onArrived();
    };
    StartFlight(reward.GetNode(), {.to = isCoins ? menu.HudCoinsPosition() : menu.PlayButtonStartPos(),
                                   .curveAngle = kFlightAngle,
                                   .ease = Ease::OutCubic,
                                   .target = isCoins ? menu.HudCoinsObject() : menu.PlayButtonObject(),
                                   .onComplete = {menu, finish}});
}

}  // namespace

void TipsRushIcon::Init(bool needShowAnimation) {
    const TipsRushInfo& event = Profile().GetTipsRushInfo();
    CurrentTipsRush().Icon = this;
    // The icon starts level with the record, and only tips collected later are counted up.
    _currentChainId = event._currentChain;
    _progress = event._currentProgress;
    _bar->SetProgress(_progress, _currentChainId);
    _iconReward = _bar->PutUpReward(_currentChainId);
    UpdateIcon();
    if (needShowAnimation) PlayAppearAnimation();
}

Vec2 TipsRushIcon::GetTargetPosition() const {
    return _targetForFlyingItems->Position();
}

void TipsRushIcon::FlightItemIsCompleted() {
    // A count that is under way needs no second start, as `ShowMoreProgress` looks at the
    // collected tips again at its next step.
    if (!_changeProgressNow) ShowMoreProgress();
}

bool TipsRushIcon::CheckIfTheUpdateIsFinished() const {
    return _currentChainId == CurrentTipsRush().GetCurrentChainId() && !_changeProgressNow && _countFlyReward == 0;
}

bool TipsRushIcon::OwesSafe() const {
    return Profile().GetTipsRushInfo()._mainRewardAvailable && _iconReward;
}

void TipsRushIcon::StopShowingProgress() {
    // The counts go first, so that none of their completions starts another step after the menu
    // has been given back.
    CancelTweens(*this);
    // Without a reward it has handed the safe over, and the reward dialog sees to the coins and the menu.
    if (!_iconReward) return;
    // The coins still to be shown are taken out of the shared count, so they can't be shown a
    // second time.
    if (std::exchange(CurrentTipsRush().CountAddingCoins, 0) > 0) Menu()->SetCoinsCountLabel(true);
    if (_changeProgressNow || _countFlyReward > 0) ReleaseMenu();
}

void TipsRushIcon::Bind(Bindings& bindings) {
    EventIcon::Bind(bindings);
    bindings.Link("bar", _bar);
    bindings.Link("targetForFlyingItems", _targetForFlyingItems);
    bindings.Link("clock", _clock);
}

void TipsRushIcon::UpdateIcon() {
    _timeLabel->SetText(TimeLeftText(Profile().GetTipsRushInfo()._remainingActiveTime));
    if (!TipsRush::IsRunning()) _clock->SetEnable(false);
    // `StartSafeAction` leaves the flag set while the menu is busy, so each update tries again
    // until the safe can be presented.
    if (_safeIsDue) StartSafeAction();
}

void TipsRushIcon::OpenDialog() {
    const TipsRushInfo& event = Profile().GetTipsRushInfo();
    const bool hasAnythingToShow =
        event._currentProgress > 0 || event._currentChain > 0 || event._remainingTimeToGenerate > 0;
    Dialogs().StartDialog(hasAnythingToShow ? DialogType::TipsRush : DialogType::TipsRushAbout);
}

void TipsRushIcon::PlayAppearAnimation() {
    _canvasGroup->Alpha = 0;
    FadeInAndPulse(*this, *_canvasGroup, kAppearDelay);
}

// --- Catching up with the record ---

void TipsRushIcon::ShowMoreProgress() {
    TipsRush& tipsRush = CurrentTipsRush();
    // Set before the check below, which reads it. It stays true across the steps and the emptying
    // of the bar, until no collected tips are left.
    _changeProgressNow = tipsRush.CollectedProgress > 0;
    if (!_changeProgressNow) {
        if (CheckIfTheUpdateIsFinished()) ReleaseMenu();
        return;
    }
    // A step never goes past the end of the chain. If the chain needs 20, the bar shows 15 and 30
    // tips are collected, the step is 5 and 25 are left for the chains after it.
    const int step =
        std::min(tipsRush.CollectedProgress, TipsRush::GetMaxProgressByChainId(_currentChainId) - _progress);
    tipsRush.SubtractCollectedProgress(step);
    CountProgressTo(_progress + step).OnComplete(*this, [this] { OnBarFilled(); });
}

Tween TipsRushIcon::CountProgressTo(int target) {
    // The chain id is copied because `_currentChainId` can go up while the count still runs, and
    // the bar has to keep the scale of the chain that it is showing.
    const auto show = [this, chainId = _currentChainId](float value) {
        _progress = static_cast<int>(std::lround(value));
        _bar->SetProgress(_progress, chainId);
    };
    return TweenValue(*this, static_cast<float>(_progress), static_cast<float>(target), kCountTime, show)
        .WithEase(Ease::OutExpo);
}

void TipsRushIcon::OnBarFilled() {
    if (_currentChainId >= CurrentTipsRush().GetCurrentChainId()) {
        // With the safe due, `ShowMoreProgress` isn't called, so `_changeProgressNow` stays true
        // and the update doesn't count as finished.
        _safeIsDue = OwesSafe();
        if (!_safeIsDue) ShowMoreProgress();
        return;
    }
    // The reward has to set off before `_iconReward` is replaced by that of the next chain below.
    if (_iconReward) StartFlyRewardIcon(*_iconReward);
    // Started before the id goes up, so the bar empties on the scale of the passed chain. The
    // completion runs with the new id and sets the bar to 0 on the new scale.
    CountProgressTo(0).OnComplete(*this, [this] {
        _bar->SetProgress(0, _currentChainId);
        ShowMoreProgress();
    });
    _iconReward = _bar->PutUpReward(++_currentChainId);
    if (_iconReward) _iconReward->Show();
}

void TipsRushIcon::StartFlyRewardIcon(TipsRushRewardIcon& reward) {
    // From here on `FlyHome` refreshes the coin label when the coins land, so
    // `StopShowingProgress` must not do it as well.
    if (reward.GetChainType() == ChainType::COINS) CurrentTipsRush().CountAddingCoins = 0;

    Node& node = reward.GetNode();
    node.SetParent(Menu()->InterfaceLayer());
    node.GetOrAdd<Canvas>().SortAt(SortingLayer::InterfaceLayer, kFlyingRewardOrder);
    TweenScale(node, 1, kFlightTime);

    const Callback<> onArrived{*this, [this] { OnRewardArrived(); }};
    // Raised before the end position is worked out from it: a lone reward stops at 150 * (1 - 1) =
    // 0, and one that sets off while another is still out stops at 150.
    ++_countFlyReward;
    TweenAlongPath(node, Utility::BuildFlyCurve(node.Position(), GetEndPositionForFlyingReward(), kFlightAngle),
                   kFlightTime)
        .WithEase(Ease::OutCubic)
        .OnComplete(reward, [&reward, onArrived] {
            // `PlayTake` starts the animation and returns its length, and the second flight waits
            // that long. Both the wait and the flight belong to the reward, not to the icon.
            DelayedCall(reward, reward.PlayTake(), [&reward, onArrived] { FlyHome(reward, onArrived); });
        });
}

Vec2 TipsRushIcon::GetEndPositionForFlyingReward() const {
    return {kStopSpacing * static_cast<float>(_countFlyReward - 1), 0};
}

void TipsRushIcon::OnRewardArrived() {
    --_countFlyReward;
    if (CheckIfTheUpdateIsFinished()) ReleaseMenu();
}

void TipsRushIcon::StartSafeAction() {
    // The HUD is away while a level is played and while something is being built.
    if (Dialogs().CountDialogs() > 0 || !Menu()->HudShown() || !Menu()->StayHud()) return;
    _safeIsDue = false;
    // Emptying `_iconReward` marks the safe as handed over: `OwesSafe` is false by the time
    // removal is checked below, and `StopShowingProgress` leaves the menu alone. The local
    // reference keeps the safe at hand for the dialog.
    const Ref<TipsRushRewardIcon> safe = std::exchange(_iconReward, nullptr);
    if (auto* dialog = Dialogs().CreateDialog<RewardDialog>(DialogType::Reward)) {
        dialog->InitForTipsRush(*safe);
        dialog->Show();
    }
    CurrentTipsRush().CheckNeedRemoveTipsRush();
}

}  // namespace lake
