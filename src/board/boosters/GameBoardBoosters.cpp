/*
 * Starts the boosters chosen for the level and decides the order in which they appear. On a board
 * that does not scroll the magnet goes first, and its end calls CheckNeedBoosterOnStart again for
 * the rocket and the shield. Boosters that must wait are held by the two queue flags, which
 * CheckNeedShowOtherBoosters works off, the rocket before the shield.
 */
#include "board/GameBoard.h"
#include "board/combo/ComboController.h"
#include "board/combo/ComboView.h"
#include "core/Game.h"
#include "core/services/AnalyticsRealization.h"
#include "platform/scene/Node.h"

namespace lake {

namespace {

constexpr float kQueueStep = 0.3f;

}  // namespace

void GameBoard::ClearBoosters() {
    if (_magnet) _magnet->DestroyImmediately();
    _neededCardsForMagnet.clear();
    _neededCardsForRocket.clear();
    OnFlyRocketCompleted.Clear();
    ActionMagnet = false;
    _onFlyRocket = false;
    _showRocketBoosterInQueue = false;
    _showShieldBoosterInQueue = false;
}

// Clears both the request and the cost, so a booster starts once and its price is reported once,
// however often the start check runs.
bool GameBoard::TakeStartBooster(const std::string& name, bool& needOnStart, int& cost) {
    if (!std::exchange(needOnStart, false)) return false;
    if (const int paid = std::exchange(cost, 0); paid > 0) AnalyticsRealization::InAppPurchase(name, paid);
    if (!Profile().IsHaveFlag("tutorial_" + name)) Profile().SetFlag("tutorial_" + name);
    return true;
}

void GameBoard::CheckNeedBoosterOnStart(bool afterMagnet) {
    // The others wait for the magnet, except on a tall board, where the magnet waits for the first scroll.
    if (NeedMagnetOnStart && !_sliderScreenEnabled) return CheckNeedMagnetAction();
    CheckNeedAddRocketBooster(afterMagnet);
    CheckNeedShieldBoosterAction();
}

void GameBoard::HideLockersOnStart() {
    for (const auto& locker : _allLockers) {
        if (locker->NeedHideOnStart()) locker->Hide(false);
    }
}

void GameBoard::ShowLockersOnStart() {
    for (const auto& locker : _allLockers) {
        if (!locker->WasShown && locker->AvailableForShow) locker->Show(true);
    }
}

void GameBoard::CheckNeedShieldBoosterAction() {
    if (!TakeStartBooster("shield_booster", NeedShieldOnStart, ShieldCost)) return;
    // Must follow the rocket's check, which sets the flag read here.
    _showShieldBoosterInQueue = CheckNeedQueueForBoosters() && (ActionMagnet || _showRocketBoosterInQueue);
    _comboView->CheckNeedShowTutorial();
    _comboController->NeedShieldIcon = true;
}

void GameBoard::ShowShieldUnlessQueued() {
    // While the shield is queued the test stops early and leaves NeedShieldIcon set, so a later
    // call can still show it.
    if (_showShieldBoosterInQueue || !std::exchange(_comboController->NeedShieldIcon, false)) return;
    _comboView->ShowShield();
    _comboController->EnableShield(true);
}

// Queueing begins only once all three flags are set; until then boosters appear without waiting.
bool GameBoard::CheckNeedQueueForBoosters() {
    return Profile().IsHaveFlag("tutorial_magnet_booster") && Profile().IsHaveFlag("tutorial_rocket_booster") &&
           Profile().IsHaveFlag(kRocketTutorialFlag);
}

void GameBoard::CheckNeedShowOtherBoosters() {
    // With both queued, the first pass shows the rocket and calls again 0.3 s later; that pass
    // finds the rocket's flag cleared and shows the shield.
    if (!std::exchange(_showRocketBoosterInQueue, false)) {
        _showShieldBoosterInQueue = false;
        return ShowShieldUnlessQueued();
    }
    for (const auto& locker : _allLockers) locker->AvailableForShow = true;
    ShowLockersOnStart();
    DelayedCall(Level(), kQueueStep, [this] { CheckNeedShowOtherBoosters(); });
}

}  // namespace lake
