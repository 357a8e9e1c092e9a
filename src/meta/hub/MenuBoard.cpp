/*
 * Binds the menu's parts and runs its life from creation to the moment the scene is shown.
 * OnCreate makes the live features and subscribes the counters, OnEnable refreshes what may have
 * changed while the menu was off, and OnFirstFrame loads the location, the buttons and the
 * tutorial queue. After that two frame counters hold the work back: OnFrame waits before it opens
 * dialogs, and OnLateFrame waits before it unfades the scene.
 */
#include "meta/hub/MenuBoard.h"

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "core/ui/ProgressBar.h"
#include "devtools/BuildTester.h"
#include "levelflow/GameReminder.h"
#include "live/tournament/TournamentController.h"
#include "meta/building/ButtonBuildVisual.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

// The scene is left this long to lay itself out before the menu works with it and shows it.
constexpr int kSettlingFrames = 3;
constexpr int kSettlingLateFrames = 4;

}  // namespace

void MenuBoard::Bind(Bindings& bindings) {
    bindings.Link("interfaceLayerCG", _interfaceLayerCG);
    bindings.Link("background", _background);
    bindings.Link("backFadeCG", _backFadeCG);
    bindings.Link("backScreenShotObj", _backScreenShotObj);
    bindings.Link("viewBuildingRoot", _viewBuildingRoot);

    bindings.Link("menuTopHud", _menuTopHud.Target);
    bindings.Link("menuBottomHud", _menuBottomHud.Target);
    bindings.Link("iconLeftHud", _iconLeftHud.Target);
    bindings.Link("iconRightHud", _iconRightHud.Target);

    bindings.Link("hudCoinTrans", _hudCoinTrans);
    bindings.Link("hudStarTrans", _hudStarTrans);
    bindings.Link("labelCoinsCount", _coins.label);
    bindings.Link("labelStarsCount", _stars.label);
    bindings.Link("buttonBuyCoins", _buttonBuyCoins);
    bindings.Link("buttonStars", _buttonStars);

    // One key serves several members, each of which takes its own kind of handle to the same
    // object; the Build and next-location buttons do likewise.
    bindings.Link("buttonPlay", _buttonPlay);
    bindings.Link("buttonPlay", _playSlide.Target);
    bindings.Link("buttonPlay", _gameReminder);
    bindings.Link("labelCurrentLevel", _labelCurrentLevel);

    bindings.Link("buttonBuild", _buttonBuild);
    bindings.Link("buttonBuild", _buildSlide.Target);
    bindings.Link("buttonBuild", _buttonBuildVisual);
    bindings.Link("buttonBuild", _buttonBuildingAnim);
    bindings.Link("labelCurrentLocation", _labelCurrentLocation);
    bindings.Link("buttonBuildProgress", _buttonBuildProgress);
    bindings.Link("buttonBuildProgressLabel", _buttonBuildProgressLabel);

    bindings.Link("buttonUnlockNextLocation", _buttonUnlockNextLocation);
    bindings.Link("buttonUnlockNextLocation", _nextLocationSlide.Target);
    bindings.Link("buttonUnlockNextLocation", _buttonNextLocAnim);
    bindings.Link("labelUnlockNextLocation", _labelUnlockNextLocation);
}

void MenuBoard::OnCreate() {
    // The page is as large as the screen, so these are also the buttons' places in the world while it is in view.
    _playButtonStartPos = _playSlide->LocalPosition();
    _buildButtonStartPos = _buildSlide->LocalPosition();
    _gameReminder->KeepsStillUnderLevelStart = true;

    // The profile announces a stale label and the counter then jumps to its value without counting
    // up.
    Profile().CoinsLabelOutdated.Add(*this, [this] { SetCoinsCountLabel(false); });
    Profile().StarsLabelOutdated.Add(*this, [this] { SetStarsCountLabel(false); });
    CreateLiveFeatures();
    InitIcons(true);
}

void MenuBoard::OnEnable() {
    _interfaceLayerCG->Interactive = true;
    SetCurrentLevel();
    Tournaments()->UpdateTournamentsInfo();
    InitIcons(false);
    CheckNeedShowNexLocButton();
    CheckNeedGameReminder();
    Profile().SendCustomProperty();
}

void MenuBoard::OnFirstFrame() {
    LoadCurrentLocation();
    InitButtons();
    SetCoinsCountLabel(false);
    SetStarsCountLabel(false);

    LoadTutorialQueue();
    CheckNeedPrompts();
    // A location that was finished but whose reward wasn't taken, for instance because the game
    // was closed in between, gets its dialog on the next load.
    _needShowLocationCompleteDlg = IsLocationComplete() && !IsLocationRewardCollected();
    Main().GetBuildTester().OnSceneLoaded();
}

void MenuBoard::OnFrame() {
    // With a limit of 3, the first three frames only count and the fourth is the first to do the
    // work below.
    if (_updateCount < kSettlingFrames) {
        ++_updateCount;
        return;
    }
    CheckNeedSendFirstTutorialStep();
    OpenDueDialog();
}

void MenuBoard::OnLateFrame() {
    // Placing the icons goes before the count below, and a frame that still waits for it isn't
    // counted. With 2 frames to go, the first late frame returns and the second places the
    // columns, so the scene isn't unfaded before they stand.
    if (_framesToPlaceIcons > 0) {
        if (--_framesToPlaceIcons > 0) return;
        RecalculatePositionsIconsHudDependingOnFilling(false);
    }
    if (_lateUpdateCount < kSettlingLateFrames) {
        ++_lateUpdateCount;
        return;
    }
    // The exchange lets the unfading happen once; later late frames end here.
    if (!std::exchange(_needUnfadeScene, false)) return;
    Scenes().UnfadeScene();
    ApplyFirstTutorialSettings();
}

Node& MenuBoard::InterfaceLayer() const {
    return _interfaceLayerCG->GetNode();
}

}  // namespace lake
