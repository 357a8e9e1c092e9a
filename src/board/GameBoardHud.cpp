/*
 * Slides the board's HUD panels on and off the screen, runs the options panel, and dims and locks
 * the board behind it. Opening the options moves the panel to the dialog layer; closing shrinks it
 * there and puts it back under its own parent after a delay. _attachOptionsBackgroundTween holds
 * that pending return, and code that cannot wait calls AttachOptionsBackground directly.
 * InitButtons has to run first, since it records the parent to return to.
 */
#include <algorithm>
#include <array>

#include "board/GameBoard.h"
#include "board/combo/ComboView.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "core/ui/buttons/ColorChanger.h"
#include "devtools/DeviceCheatMode.h"
#include "levelflow/end/LoseDialog.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace lake {

namespace {

constexpr float kClosedOptionsHeight = 122;
constexpr float kOpenOptionsHeight = 661;
constexpr float kOptionsResizeTime = 0.2f;
constexpr float kOptionsFadeTime = 0.1f;
constexpr float kOptionButtonInterval = 0.03f;
constexpr float kOptionsDimTime = 0.2f;
// Longer than the 0.2 s in which the panel shrinks and fades, so it changes parent only once it is
// closed.
constexpr float kReattachDelay = 0.5f;
constexpr float kSparksFadeTime = 0.2f;
constexpr float kDimming = 0.5f;

/// The height at which a panel lies just inside the top of the screen, or just outside it.
float TopEdgeY(const Node& hud, bool inside) {
    // For a screen 2000 high and a panel 200 high this gives 900 inside and 1100 outside, measured
    // from the centre. The bottom HUD uses the same values negated.
    const float half = hud.WorldSize().y / 2;
    return static_cast<float>(Settings().GameHeight) / 2 + (inside ? -half : half);
}

Tween SlideIn(Node& hud, float y, float delay) {
    // A slide-out still running would go on to switch the panel off.
    CancelTweens(hud);
    hud.SetActive(true);
    return TweenMoveY(hud, y, Settings().HideShowGameHudTime).WithEase(Ease::OutCubic).After(delay);
}

void SlideOut(Node& hud, float y, float delay, bool needTween, Callback<> onComplete) {
    // Shared by both paths: without a tween it runs at once, ignoring the delay, so onComplete is
    // called before SlideOut returns.
    const auto arrive = [panel = Ref(hud), y, onComplete = std::move(onComplete)] {
        panel->SetGlobalY(y);
        panel->SetActive(false);
        onComplete();
    };
    CancelTweens(hud);
    if (!needTween) return arrive();
    TweenMoveY(hud, y, Settings().HideShowGameHudTime).WithEase(Ease::InCubic).After(delay).OnComplete(hud, arrive);
}

/// Out of the bottom HUD, below the screen.
void Sink(Node& node, float delay) {
    constexpr float kMargin = 50;
    // The target depends only on the node's height: one 100 high goes to local y -150, wherever it
    // started.
    TweenMoveLocalY(node, -kMargin - node.Size().y, Settings().HideShowGameHudTime)
        .WithEase(Ease::InCubic)
        .After(delay);
}

void Resize(Node& panel, float height) {
    CancelTweens(panel);
    TweenSize(panel, {panel.Size().x, height}, kOptionsResizeTime).WithEase(Ease::InOutBack);
}

void SetSignOff(const Button& button, bool enable) {
    Node* sign = button.GetNode().Find("SignOff");
    // The sign marks an option that is off, hence the negation.
    if (Utility::myassert(sign != nullptr, &button)) sign->SetActive(!enable);
}

}  // namespace

void GameBoard::InitButtons() {
    _parentSettingsBackground = _settingsBackground->GetNode().Parent();
    _buttonOptions->OnClick(*this, [this] { OnOptionsClick(); });
    _buttonMusic->OnClick(*this, [this] { OnMusicClick(); });
    _buttonSound->OnClick(*this, [this] { OnSoundClick(); });
    _buttonVibration->OnClick(*this, [this] { OnVibrationClick(); });
    _buttonExit->OnClick(*this, [this] { OnExitClick(); });
    _buttonCheat->OnClick(*this, [this] { OnCheatClick(); });

    _undoButtonInitPos = _buttonUndo->GetNode().LocalPosition();
    _buttonUndo->OnClick(*this, [this] { OnUndoClick(); });
    SetUndoButtonActive(false);
}

// --- Slides ---

void GameBoard::ShowTopHud(float delay) {
    SlideIn(*_gameTopHud, TopEdgeY(*_gameTopHud, true) - Main().SafeAreaHudShift(), delay);
}

void GameBoard::HideTopHud(float delay, bool needTween) {
    _comboView->TryRemoveParticles(kSparksFadeTime);
    // Finishes a pending return now, so the options panel does not change parent while the HUD is
    // sliding.
    if (_attachOptionsBackgroundTween) AttachOptionsBackground();
    SlideOut(*_gameTopHud, TopEdgeY(*_gameTopHud, false), delay, needTween, {});
}

void GameBoard::ShowBottomHud(float delay, Callback<> onComplete) {
    _deck->PlayHideDeckAnimation();
    SlideIn(*_gameBottomHud, -TopEdgeY(*_gameBottomHud, true), delay).OnComplete(std::move(onComplete));
}

void GameBoard::HideBottomHud(float delay, bool needTween, Callback<> onComplete) {
    SlideOut(*_gameBottomHud, -TopEdgeY(*_gameBottomHud, false), delay, needTween, std::move(onComplete));
}

void GameBoard::HideOpenedDeckCard(float delay) {
    if (const Card* open = _deck->OpenedDeckCard()) Sink(open->GetNode(), delay);
}

void GameBoard::HideJokerButton() {
    Sink(_deck->GetJokerButton(), 0);
}

void GameBoard::HideGameHud(float delay, Callback<> onCompleted) {
    HideTopHud(delay, true);
    HideOpenedDeckCard(delay);
    // Only the bottom slide reports completion; the top one has the same delay and duration, so
    // both are done by then.
    HideBottomHud(delay, true, std::move(onCompleted));
    HideOptionsOnHud(false);
}

// --- The options ---

void GameBoard::OnOptionsClick() {
    if (ActionMagnet || _onFlyRocket || !_onBoardCompleted || !IsInPlay() || !_deck->WasShownDeck()) return;
    if (Dialogs().CountDialogs() > 0 || _comboView->GetTutorialInfo()) return;
    if (_optionsShown) return CloseOptions();
    // Tested after the closing branch, so open options can still be closed when no cards are left.
    if (!IsInPlayWithCardsLeft()) return;

    // A return left over from the last closing would otherwise pull the reopened panel off the
    // dialog layer.
    _attachOptionsBackgroundTween.Cancel();
    _settingsBackground->GetNode().SetParent(*Dialogs().DialogLayer);
    EnableFadeGamboard(true, kOptionsDimTime, {.exceptOptions = true});
    ShowOptionsOnHud();
}

void GameBoard::CloseOptions() {
    EnableFadeGamboard(false, kOptionsDimTime, {.exceptOptions = true});
    _attachOptionsBackgroundTween.Cancel();
    _attachOptionsBackgroundTween = DelayedCall(*this, kReattachDelay, [this] { AttachOptionsBackground(); });
    HideOptionsOnHud(false);
}

void GameBoard::AttachOptionsBackground() {
    // Also drops the delayed call when the return is made early, so it cannot fire later.
    _attachOptionsBackgroundTween.Cancel();
    _settingsBackground->GetNode().SetParent(*_parentSettingsBackground);
}

void GameBoard::ShowOptionsOnHud() {
    _optionsShown = true;
    Resize(_settingsBackground->GetNode(), kOpenOptionsHeight);
    TweenAlpha(*_settingsBackground, 1, kOptionsFadeTime);
    SwitchOptionButtons(true);
    _buttonCheat->GetNode().SetActive(DeviceCheatMode::IsAvailableCheatMode());
}

void GameBoard::HideOptionsOnHud(bool onStartBoard) {
    _optionsShown = false;
    Resize(_settingsBackground->GetNode(), kClosedOptionsHeight);
    // At the start of a board the panel vanishes at once instead of fading.
    if (onStartBoard) {
        _settingsBackground->SetAlpha(0);
    } else {
        TweenAlpha(*_settingsBackground, 0, kOptionsFadeTime).After(kOptionsFadeTime);
    }
    SwitchOptionButtons(false);
    _buttonCheat->GetNode().SetActive(false);
}

void GameBoard::SwitchOptionButtons(bool on) {
    std::array buttons{_buttonMusic, _buttonSound, _buttonVibration, _buttonExit};
    // Opening shows music, sound, vibration and exit at 0.03, 0.06, 0.09 and 0.12 s; closing hides
    // them in reverse, exit first.
    if (!on) std::ranges::reverse(buttons);
    float delay = 0;
    for (const Ref<Button>& button : buttons) {
        delay += kOptionButtonInterval;
        DelayedCall(_settingsBackground->GetNode(), delay, [button, on] { button->GetNode().SetActive(on); });
    }
}

void GameBoard::ShowOptionSigns() {
    SetSignOff(*_buttonMusic, Profile().Music());
    SetSignOff(*_buttonSound, Profile().Sound());
    SetSignOff(*_buttonVibration, Profile().Vibration());
}

void GameBoard::OnMusicClick() {
    Profile().EnableMusic(!Profile().Music());
    SetSignOff(*_buttonMusic, Profile().Music());
}

void GameBoard::OnSoundClick() {
    Profile().EnableSound(!Profile().Sound());
    SetSignOff(*_buttonSound, Profile().Sound());
}

void GameBoard::OnVibrationClick() {
    Profile().EnableVibration(!Profile().Vibration());
    SetSignOff(*_buttonVibration, Profile().Vibration());
}

void GameBoard::UpdateClickFarFromOptions() {
    if (!Input::PointerWentDown()) return;
    // Worked out before CloseOptions, which clears _optionsShown. Each press overwrites it, so it
    // describes the latest press only.
    _pressClosedOptions = _optionsShown && !CheckClickOnSettingsBackground();
    if (_pressClosedOptions) CloseOptions();
}

bool GameBoard::CheckClickOnSettingsBackground() const {
    const Node& cheat = _buttonCheat->GetNode();
    if (cheat.IsActive() && Utility::CheckClickMouseOnObject(cheat)) return true;
    // The panel hangs from its top; a press in the strip above it, up to the screen's edge, counts as on it.
    const Node& panel = _settingsBackground->GetNode();
    const Vec2 offset = glm::abs(Input::PointerPosition() - panel.Position());
    const Vec2 size = panel.WorldSize();
    // Half the width but the full height: for a panel 200 wide and 661 high at y 800, x may differ
    // by less than 100 and y may run from 139 to 1461.
    return offset.x < size.x / 2 && offset.y < size.y;
}

void GameBoard::OnExitClick() {
    // The button stays active for 0.03 s after closing begins, and a click in that time is
    // ignored.
    if (!_optionsShown) return;
    AttachOptionsBackground();
    // Not CloseOptions: the board stays dimmed and locked behind the lose dialog.
    HideOptionsOnHud(false);
    Profile().CalculateGameResult(false);
    if (auto* dialog = Dialogs().CreateDialog<LoseDialog>(DialogType::Lose)) {
        dialog->InitForExitTurn();
        dialog->Show(kOpenDelay);
    }
}

void GameBoard::OnCheatClick() {
    CloseOptions();
    // Must follow CloseOptions, whose delayed return it cancels and carries out at once.
    AttachOptionsBackground();
    Dialogs().StartDialog(DialogType::Cheater);
}

// --- Dimming and locks ---

void GameBoard::EnableFadeGamboard(bool enable, float time, BoardDimOptions options) {
    for (const Ref<ColorChanger>& changer : _colorChangers) {
        // Skipped so that the options panel keeps its brightness while the rest of the board dims.
        if (options.exceptOptions && &changer->GetNode() == &_settingsBackground->GetNode()) continue;
        changer->Fade(true, enable ? kDimming : 0, time);
    }
    _deck->EnableLockOpenCard(enable);
    EnableLockAllCardsOnBoard(enable, {.changeColor = true});
    _deck->EnableLockDeck(enable);
    _comboView->SetVisualParticlesIfNeed(!enable);
}

void GameBoard::BlockClickUi(bool needBlock) {
    _buttonUndo->SetInteractive(!needBlock);
    _buttonOptions->SetInteractive(!needBlock);
    _deck->BlockClick(needBlock);
}

}  // namespace lake
