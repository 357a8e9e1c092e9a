/*
 * Counts a run of played cards, turns a full run into a prize and keeps the shield's lives.
 * IncreaseCombo collects colours until the run reaches CurrentComboSteps; the prize is then paid
 * at once, or after a tutorial whose closing Update polls for. Paying raises NeedAddPrize, which
 * the view picks up on its own frame. Init must come before the shield methods, which call the
 * view directly.
 */
#include "board/combo/ComboController.h"

#include <algorithm>
#include <array>

#include "board/GameBoard.h"
#include "board/combo/ComboView.h"
#include "core/Game.h"

namespace lake {

namespace {

/// The runs that the first, the second and every later prize ask for.
constexpr std::array kComboSteps{6, 5, 4};
constexpr float kFullRowTime = 0.3f;

}  // namespace

void ComboController::Init(ComboView& comboView) {
    _comboView = comboView;
    _currentPrizeId = 0;
    CurrentPrizeIdForSpawn = 0;
}

void ComboController::Update() {
    if (!_needCheckCloseTutorial) return;
    if (_dialogToBeClosed && !_dialogToBeClosed->OnClose()) return;
    _dialogToBeClosed = nullptr;
    _needCheckCloseTutorial = false;
    // Makes the same choice again, so the prize is paid once the tutorial's flag is set.
    EndComboBarAction();
}

bool ComboController::IncreaseCombo(CardColor cardColor) {
    if (!IsActive) return false;
    _cardsColorsInCombo.push_back(cardColor);
    UpdateViewUnlessDelayed();
    if (CurrentActiveComboCount() != CurrentComboSteps()) return false;
    EndComboBarAction();
    return true;
}

void ComboController::ResetCombo(bool needUpdateView) {
    _cardsColorsInCombo.clear();
    if (needUpdateView) OnUpdateView(_cardsColorsInCombo);
}

void ComboController::UndoAction(const std::vector<CardColor>& cardsColors) {
    _cardsColorsInCombo = cardsColors;
    UpdateViewUnlessDelayed();
}

bool ComboController::IsAllCardIsOneColor() const {
    return !_cardsColorsInCombo.empty() &&
           std::ranges::count(_cardsColorsInCombo, _cardsColorsInCombo.front()) == CurrentActiveComboCount();
}

int ComboController::CurrentComboSteps() const {
    // Ids past the end of the table keep its last step: ids 0, 1 and 2 ask for 6, 5 and 4 cards,
    // and id 7 is clamped to index 2, again 4.
    return kComboSteps.at(std::min(static_cast<std::size_t>(_currentPrizeId), kComboSteps.size() - 1));
}

void ComboController::EndComboBarAction() {
    // No tutorial opens under the tester, which would wait for it in vain.
    if (Profile().IsHaveFlag("tutorial_combo_bar") || LevelBoard()->IsLevelTesterRunning()) return PayPrize();
    WaitForTutorial();
}

void ComboController::PayPrize() {
    NeedAddPrize = true;
    // The colours must be judged before ResetCombo empties the run, since an empty run never
    // counts as one colour.
    NeedDoublePrize = IsAllCardIsOneColor();
    CurrentPrizeIdForSpawn = _currentPrizeId++;
    ResetCombo(false);

    // The run is already empty, but the dots stay lit for 0.3 seconds. Cards played meanwhile are
    // counted without a redraw and appear when the delay ends.
    _isDelayedVisualStarted = true;
    DelayedCall(*this, kFullRowTime, [this] {
        NeedUpdateBackView = true;
        _isDelayedVisualStarted = false;
        OnUpdateView(_cardsColorsInCombo);
    });
}

void ComboController::WaitForTutorial() {
    LevelBoard()->CheckNeedTutorialByName("combo_bar");
    LevelBoard()->TryCreateTutorial();
    _needCheckCloseTutorial = true;
    _dialogToBeClosed = Dialogs().GetDialogByType(DialogType::Tutorial);
}

void ComboController::UpdateViewUnlessDelayed() {
    if (!_isDelayedVisualStarted) OnUpdateView(_cardsColorsInCombo);
}

void ComboController::EnableShield(bool enable) {
    _isEnableShield = enable;
    ShieldCountLive = enable ? kShieldLives : 0;
    NeedCalculateShieldLive = false;
    ShowShieldLives();
}

void ComboController::DeckLiveShield() {
    // The exchange comes first, so the mark is used up even when no lives are left. The second of
    // two draws in a row costs nothing.
    if (!std::exchange(NeedCalculateShieldLive, false) || ShieldCountLive <= 0) return;
    if (--ShieldCountLive == 0) {
        _isEnableShield = false;
        _comboView->HideShield();
    }
    ShowShieldLives();
    _comboView->PlayDamagAnimation();
}

void ComboController::UndoShieldLive(int count) {
    // A step from before the shield appeared knows of no lives.
    if (!_isEnableShield || count == 0) return;
    ShieldCountLive = count;
    ShowShieldLives();
}

void ComboController::ShowShieldLives() {
    _comboView->SetcountLiveShield(ShieldCountLive);
    _comboView->SetShieldStayAnimation(ShieldCountLive);
}

}  // namespace lake
