/*
 * Fills the counters and captions of the menu HUD, answers taps on its buttons and hands control
 * over to a level. Tap handlers bound in InitButtons ask AnswersTaps or IsIdle first where they
 * open something, and those read flags kept by the HUD's show and hide steps. Starting a level
 * switches off the carousel and the interface layer, slides the HUD out, and swaps this board for
 * the level board only once that has ended.
 */
#include <cmath>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/services/AnalyticsRealization.h"
#include "core/ui/ProgressBar.h"
#include "levelflow/GameReminder.h"
#include "levelflow/LevelFlow.h"
#include "live/tipsrush/TipsRush.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/building/ButtonBuildVisual.h"
#include "meta/building/NotEnoughStarsDialog.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "platform/render/Capture.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kCountingTime = 0.5f;
constexpr float kProgressTime = 0.4f;

constexpr float kNewLevelPulse = 0.05f;
/// Play takes this long to grow, and as long to come back.
constexpr float kPlayPulseTime = 0.2f;

}  // namespace

// --- Counters and captions ---

void MenuBoard::SetCoinsCountLabel(bool needSmoothly) {
    // Coins still to be added are held back from the display: with 500 in the profile and
    // CountAddingCoins at 50 the label reads 450.
    SetCounter(_coins, Profile().Coins() - _tipsRush->CountAddingCoins, needSmoothly,
               Utility::GetCountStringDividedByDot);
}

void MenuBoard::SetStarsCountLabel(bool needSmoothly) {
    SetCounter(_stars, Profile().Stars(), needSmoothly, [](int stars) { return std::to_string(stars); });
}

void MenuBoard::SetCounter(Counter& counter, int value, bool needSmoothly, std::string (*format)(int)) {
    // Without this, an older count that is still running would go on writing its text over the new
    // one.
    counter.counting.Cancel();
    // The target is stored at once, so a call that interrupts a count starts from the previous
    // target, not from the number then on screen.
    const double from = std::exchange(counter.value, value);
    // Everything is captured by value because the tween calls this after SetCounter has returned.
    // From 100 to 110, a share of 0.25 gives 102.5, which lround shows as 103; a share of 1 gives
    // exactly the target.
    const auto show = [label = counter.label, from, value, format](float share) {
        label->SetText(format(static_cast<int>(std::lround(std::lerp(from, value, share)))));
    };
    if (needSmoothly) {
        counter.counting = TweenValue(*this, 0, 1, kCountingTime, show);
    } else {
        show(1);
    }
}

void MenuBoard::SetCurrentLevel() {
    // The caption keeps the old level until the star lands. TryStartFlyingItem clears the flag at
    // take-off, so the call made through ChangePlayButtonLevelId on arrival gets past this check.
    if (NeedStarFlyAction) return;
    _labelCurrentLevel->SetText(LevelTitle(Profile().CurrentLevelId));
}

void MenuBoard::ChangePlayButtonLevelId() {
    // The button grows to 1.05 in 0.2 s and shrinks back in another 0.2 s, so the caption changes
    // about 0.4 s after the call.
    TweenScale(*_playSlide, 1 + kNewLevelPulse, kPlayPulseTime).WithEase(Ease::InCubic).OnComplete(*this, [this] {
        TweenScale(*_playSlide, 1, kPlayPulseTime).WithEase(Ease::InCubic).OnComplete(*this, [this] {
            SetCurrentLevel();
        });
    });
}

void MenuBoard::SetBuildProgress(bool needTween) {
    const Ref<BuildObjectManager> location = Main().BuildObjectsManager;
    // With no location loaded, the bar and its label keep what they show.
    if (!location) return;
    _buttonBuildProgress->SetProgress(location->Progress(), {.needTween = needTween, .time = kProgressTime});
    _buttonBuildProgressLabel->SetText(location->ProgressText());
}

void MenuBoard::SetBuildButtonVisual() {
    _buttonBuildVisual->SetMarkerVisible();
}

Vec2 MenuBoard::HudCoinsPosition() const {
    return _hudCoinTrans->Position();
}

Node& MenuBoard::PlayButtonObject() const {
    return *_playSlide;
}

Node* MenuBoard::GetOpenStartLevelButton() const {
    return &*_playSlide;
}

Node* MenuBoard::GetStartBuildButton() const {
    return &*_buildSlide;
}

void MenuBoard::CheckNeedGameReminder() {
    _gameReminder->CheckNeedGameReminder();
}

// --- Taps ---

void MenuBoard::InitButtons() {
    _buttonPlay->OnClick(*this, [this] { OnPlay(); });
    _buttonBuild->OnClick(*this, [this] { OnBuild(); });
    _buttonStars->OnClick(*this, [this] { OnStars(); });
    _buttonBuyCoins->OnClick(*this, [this] { OnBuyCoins(); });
    _buttonUnlockNextLocation->OnClick(*this, [this] { OnNextLocation(); });
}

bool MenuBoard::AnswersTaps() const {
    // The last build can complete the location while its particles are still flying, and the
    // completion dialog is started only when the first of them lands. The second condition covers
    // that gap.
    const bool isFinishingLocation =
        _dialogCompletedWillBeShown || (_countflyParticlesAfterBuild > 0 && IsLocationComplete());
    // Both HUD flags are needed: during the slide in _hudShown is already true but _stayHud is
    // not, and after a hide it is the other way round.
    return _hudShown && _stayHud && !NeedShowTutorialDialog() && !isFinishingLocation && !_movingToNextLocation;
}

bool MenuBoard::IsIdle() const {
    return AnswersTaps() && IsTipsRushIconIdle() && !Dialogs().IsHaveActiveDialog();
}

void MenuBoard::OnPlay() {
    // The reminder is cancelled even when the tap itself is then refused.
    _gameReminder->CancelGameReminderIfNeed();
    if (IsIdle()) Dialogs().StartDialog(DialogType::LevelStart);
}

void MenuBoard::OnBuild() {
    if (!AnswersTaps() || !IsTipsRushIconIdle() || IsLocationComplete()) return;
    Dialogs().StartDialog(DialogType::Building);
}

void MenuBoard::OnStars() {
    if (!AnswersTaps()) return;
    auto* dialog = Dialogs().StartDialog<NotEnoughStarsDialog>(DialogType::NotEnoughStars);
    if (dialog) dialog->NeedUnlockLayers = true;
}

void MenuBoard::OnBuyCoins() {
    if (IsIdle()) Carousel()->OpenStoreScreen();
}

// --- Into a level ---

void MenuBoard::StartGameMode(bool fromCheat) {
    SceneBoard()->SetLayersBlocked(false);
    Carousel()->SetEnable(false);
    // The location is the level's backdrop, and the developer panel starts levels from another page.
    Carousel()->JumpToMenuScreen();
    // The level board gets its flags now but is enabled only in OnCompleteStartGameMode, after the
    // HUD has left.
    LevelBoard()->BoardWillBeEnable = true;
    LevelBoard()->FromCheat = fromCheat;
    _interfaceLayerCG->Interactive = false;
    AnalyticsRealization::StartProgressionEvent(Profile().CurrentLevelXml);
    HideMenuInterface({*this, [this] { OnCompleteStartGameMode(); }}, true);
    ReleaseUnusedResources();
}

void MenuBoard::OnCompleteStartGameMode() {
    // A level can start without this dialog, and then the fade is left as it is.
    if (Dialog* levelStart = Dialogs().GetDialogByType(DialogType::LevelStart)) {
        levelStart->NeedDestroy = true;
        // Within one long frame its own closing may end too, and must not remove it again.
        levelStart->OnRemove = {};
        Dialogs().RemoveDialog(*levelStart, {*this, [this] { SetBackFadeActive(true); }}, true);
        // The tutorial that led to Play may not have closed yet, and that callback waits for no other dialog.
        if (Dialogs().CountDialogs() > 0) SetBackFadeActive(true);
    }
    // The menu is disabled before the level is enabled, so the two boards are not both enabled in
    // between.
    SetEnabled(false);
    LevelBoard()->SetEnabled(true);
}

}  // namespace lake
