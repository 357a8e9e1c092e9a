/*
 * Keeps the menu icon in step with the season: its time text, the marker with the number of
 * waiting rewards and the progress ring. Init registers the icon with the season, through which
 * other code such as the dialog calls OnUpdate. The last shown count, chain and share are
 * remembered, so that an update can skip the marker or start the ring where it stood.
 */
#include "live/battlepass/BattlePassIcon.h"

#include "core/Game.h"
#include "live/battlepass/BattlePass.h"
#include "live/common/LiveEvents.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr float kMarkerScale = 0.7f;
constexpr float kMarkerTime = 0.2f;
/// The rest of the ring lies hidden behind the time's plate.
constexpr float kEmptyFill = 0.15f;
constexpr float kFullFill = 0.9f;
constexpr float kFillTime = 0.3f;

}  // namespace

void BattlePassIcon::Init() {
    CurrentBattlePass().BattlePassIcon = this;
    OnUpdate(false);
    UpdateIcon();
}

void BattlePassIcon::OnUpdate(bool smoothly) {
    UpdateMarkerState(smoothly);
    // A running fill would overwrite the value set next.
    _progressTween.Cancel();
    if (smoothly) {
        UpdateProgress();
    } else {
        UpdateProgressAtOnce();
    }
}

Vec2 BattlePassIcon::GetTargetPosition() const {
    return GetNode().Position();
}

void BattlePassIcon::Bind(Bindings& bindings) {
    EventIcon::Bind(bindings);
    bindings.Link("marker", _marker);
    bindings.Link("markerLabel", _markerLabel);
    bindings.Link("progress", _progress);
}

void BattlePassIcon::UpdateIcon() {
    const double timeLeft = Profile().GetBattlePassInfo()._remainingActiveTime;
    _timeLabel->SetText(timeLeft > 0 ? Utility::GetTimeShortEntry(static_cast<int>(timeLeft))
                                     : GameText(kTextFinished));
}

void BattlePassIcon::OpenDialog() {
    const BattlePassInfo& season = Profile().GetBattlePassInfo();
    // Without keys, pending or applied, and without time left to generate, the pass has nothing to
    // show and the explanation opens instead.
    const bool hasAnythingToShow =
        season._currentProgress > 0 || season._colectedProgress > 0 || season._remainingTimeToGenerate > 0;
    Dialogs().StartDialog(hasAnythingToShow ? DialogType::BattlePass : DialogType::BattlePassAbout);
}

void BattlePassIcon::UpdateMarkerState(bool smoothly) {
    const int count = CurrentBattlePass().GetCountAvailableReward();
    // An unchanged count ends here. The initial -1 matches no real count, so the first call passes
    // and hides the template's marker if nothing waits.
    if (count == std::exchange(_lastRewardCount, count)) return;
    if (count <= 0 && _wasShownMarker) HideMarker(smoothly);
    if (count > 0 && !_wasShownMarker) ShowMarker(smoothly);
    _markerLabel->SetText(std::to_string(count));
}

void BattlePassIcon::ShowMarker(bool smoothly) {
    _wasShownMarker = true;
    PopScale(*_marker, Vec2(kMarkerScale), {.time = smoothly ? kMarkerTime : 0});
}

void BattlePassIcon::HideMarker(bool smoothly) {
    _wasShownMarker = false;
    PopScale(*_marker, Vec2(0), {.time = smoothly ? kMarkerTime : 0});
}

void BattlePassIcon::UpdateProgressAtOnce() {
    const BattlePass& pass = CurrentBattlePass();
    _lastProgressToNextChain = pass.GetProgressToNextChain();
    _lastChainId = pass.GetCurrentChain(true).Id;
    // Pending keys that end exactly on a chain's last key hold the ring full. Past the last chain it is empty.
    const bool chainJustCompleted =
        _lastProgressToNextChain <= 0 && Profile().GetBattlePassInfo()._colectedProgress > 0;
    SetProgress(chainJustCompleted ? 1 : _lastProgressToNextChain);
}

void BattlePassIcon::UpdateProgress() {
    const BattlePass& pass = CurrentBattlePass();
    const int chainId = pass.GetCurrentChain(true).Id;
    const bool isNewChain = chainId != std::exchange(_lastChainId, chainId);
    const float share = pass.GetProgressToNextChain();
    const float target = isNewChain || pass.IsCompleted(true) ? 1 : share;
    // On a new chain the ring first fills to the end and 0 is stored as the next start. Going from
    // 0.6 to a new chain's 0.25, it runs from 0.6 to 1, then from 0 to 0.25.
    const float start = std::exchange(_lastProgressToNextChain, isNewChain ? 0 : target);

    _progressTween = TweenValue(*this, start, target, kFillTime, [this](float value) { SetProgress(value); });
    // The second call finds the chain id already stored, so it takes the plain way and the
    // repetition ends. With a share of 0 the ring stays full.
    if (isNewChain && share > 0) _progressTween.OnComplete(*this, [this] { UpdateProgress(); });
}

void BattlePassIcon::SetProgress(float value) {
    // The share is clamped and then mapped to the visible part: 0 gives 0.15, 0.5 gives 0.525 and
    // 1 gives 0.9.
    _progress->FillAmount = Lerp(kEmptyFill, kFullFill, std::clamp(value, 0.f, 1.f));
}

}  // namespace lake
