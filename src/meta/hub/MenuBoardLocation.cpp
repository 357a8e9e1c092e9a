/*
 * Loads the player's current location into the board and leads from its completion to the next
 * one. The completion dialog waits for other dialogs, then for a short delay; the next-location
 * button appears once the location is complete and its reward collected. Moving on is a chain of
 * callbacks: StartUnlockNextLocAction fades the screen out, UnlockNextLocation swaps the location,
 * and CheckNeedNewLocDialog starts the tutorial and brings the HUD back. The cut scene runs on
 * animators of the loaded location, so that has to be in place first.
 */
#include <fmt/format.h>

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "devtools/BuildTester.h"
#include "meta/building/BuildObject.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "meta/map/LocationIcon.h"
#include "meta/map/LocationScreen.h"
#include "platform/animation/Animator.h"
#include "platform/render/Capture.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"
#include "tutorial/TutorialDialogEditorInfo.h"

namespace lake {

namespace {

constexpr int kNextLocationText = 43;
constexpr int kComingSoonText = 75;

/// The finished location is left to be admired for this long.
constexpr float kLocationCompleteDelay = 1.5f;
constexpr float kScreenShotFadeTime = 1;
constexpr float kLocationFadeTime = 0.5f;
constexpr float kHurriedCutSceneSpeed = 4;

void SetSpeed(const Ref<Animator>& animator, float speed) {
    if (animator) animator->Speed = speed;
}

}  // namespace

void MenuBoard::LoadCurrentLocation() {
    const int locationId = Profile().CurrentLocationId;
    // The old location goes at once, not at some later point, so that two never stand under the
    // background together.
    if (_currentLocObject) _currentLocObject->DestroyImmediately();
    if (BuildObjectManager* location = BuildObjectManager::Load(locationId, *_background)) {
        _currentLocObject = location->GetNode();
        Main().BuildObjectsManager = location;
    }

    _labelCurrentLocation->SetText(LocationTitle(locationId));
    // Needs the new manager in Main(), since it asks that one whether the location is complete.
    SetStateUnlockNextLocButton();
    SetBuildProgress(false);
    SetBuildButtonVisual();
}

bool MenuBoard::IsLocationComplete() {
    return Main().BuildObjectsManager && Main().BuildObjectsManager->LocationComplete();
}

// The flag stores the id of the location whose reward was taken. After a move from 4 to 5 it still
// reads 4, so the answer turns false without the flag being reset.
bool MenuBoard::IsLocationRewardCollected() {
    const Flags* collected = Profile().GetFlag(kCollectedLocationFlag);
    return collected && Utility::ParseInt(collected->flagVal) == Profile().CurrentLocationId;
}

// --- Finishing a location ---

void MenuBoard::StartLocationCompleteDialog() {
    // While the build tester runs, no dialog is opened or remembered.
    if (Main().GetBuildTester().IsRuning()) return;
    // The host may still be talking about the last object.
    _needShowLocationCompleteDlg = Dialogs().CountDialogs() > 0;
    // The request isn't lost: OpenDueDialog calls this method again when no dialog is active.
    if (_needShowLocationCompleteDlg) return;

    _dialogCompletedWillBeShown = true;
    SceneBoard()->SetLayersBlocked(true);
    Carousel()->SetEnable(false);
    DelayedCall(*this, kLocationCompleteDelay, [this] {
        _dialogCompletedWillBeShown = false;
        // Taken after the delay and before the dialog starts, so the picture shows the finished
        // location without the dialog.
        SetBackScreenShot();
        Dialogs().StartDialog(DialogType::LocationComplete);
    });
}

void MenuBoard::SetBackScreenShot() {
    SpriteRef picture = BaseBoard::GetBackScreenshot();
    if (!Utility::myassert(picture != nullptr, this)) return;
    _backScreenShotObj->SetSprite(std::move(picture));
    // HideBackgroundScreenShot may have left the alpha at 0.
    _backScreenShotObj->SetAlpha(1);
    _backScreenShotObj->GetNode().SetActive(true);
}

void MenuBoard::HideBackgroundScreenShot(const Callback<>& onComplete, bool needTween) {
    // Holds its own copy of `onComplete`, because the tween ends long after this call has
    // returned. The sprite is released before the callback runs; without a tween the callback runs
    // before this method returns.
    const auto finish = [this, onComplete] {
        _backScreenShotObj->GetNode().SetActive(false);
        _backScreenShotObj->SetSprite(nullptr);
        onComplete();
    };
    if (needTween) {
        TweenAlpha(*_backScreenShotObj, 0, kScreenShotFadeTime).OnComplete(*this, finish);
    } else {
        finish();
    }
}

// --- The next-location button ---

void MenuBoard::SetStateUnlockNextLocButton() {
    _labelUnlockNextLocation->SetText(
        GameText(Profile().IsHaveAvailableLocation() ? kNextLocationText : kComingSoonText));
    // Brings the manager's state up to date before IsLocationComplete reads it below.
    if (Main().BuildObjectsManager) Main().BuildObjectsManager->CheckLocationComplete();

    const bool isDue = IsLocationComplete() && IsLocationRewardCollected();
    _nextLocationSlide->SetActive(isDue);
    // The build slide is only ever hidden here. When the next location isn't due, it stays as it
    // was.
    if (isDue) _buildSlide->SetActive(false);
    CheckNeedShowNexLocButton();
}

void MenuBoard::CheckNeedShowNexLocButton() {
    if (!_nextLocationSlide->IsActive()) return;
    _buttonNextLocAnim->Play(Profile().IsHaveAvailableLocation() ? "button_stay_new_location"
                                                                 : "button_stay_coming_soon");
}

// Plays the entrance of the button, whereas CheckNeedShowNexLocButton plays the state of one that
// is already in place.
void MenuBoard::SetUnlockNextLocButtonActive(bool isActive) {
    _nextLocationSlide->SetActive(isActive);
    if (!isActive) return;
    _buttonNextLocAnim->Play(Profile().IsHaveAvailableLocation() ? "show_next_location" : "show_coming_soon");
}

void MenuBoard::ReplaceBuildByNextLocationButton() {
    constexpr std::string_view kHideState = "build_hide";
    _buttonBuildingAnim->Play(kHideState);
    // The build slide must stay active until its hiding animation has run its length. The
    // next-location button starts to appear meanwhile.
    DelayedCall(*this, Utility::GetAnimLength(_buttonBuildingAnim.Get(), kHideState),
                [this] { _buildSlide->SetActive(false); });
    SetUnlockNextLocButtonActive(true);
}

void MenuBoard::OnNextLocation() {
    // A second tap during the fade would raise CurrentLocationId twice and skip a location.
    if (_movingToNextLocation) return;
    if (Profile().IsHaveAvailableLocation()) {
        StartUnlockNextLocAction();
    } else {
        OnOpenComingSoonDialog();
    }
}

void MenuBoard::OnOpenComingSoonDialog() {
    Dialogs().StartDialog(DialogType::ComingSoon, kOpenDelay);
}

// --- Moving on ---

void MenuBoard::StartUnlockNextLocAction() {
    _movingToNextLocation = true;
    MoveHudOut(true, 0);
    // The id changes before the fade, but the old location stays in view until UnlockNextLocation
    // runs at full cover.
    ++Profile().CurrentLocationId;
    Carousel()->SetEnable(false);
    Scenes().StartFadeToAlpha(1, kLocationFadeTime, {*this, [this] { UnlockNextLocation(); }});
}

void MenuBoard::UnlockNextLocation() {
    LoadCurrentLocation();
    // The map is told after the load, when the id and the manager both belong to the new location.
    if (auto* map = Carousel()->GetNode().GetInChildren<LocationScreen>()) map->OnChangeLocation();
    Scenes().StartFadeToAlpha(0, kLocationFadeTime, {*this, [this] { CheckNeedNewLocDialog(); }});
}

void MenuBoard::CheckNeedNewLocDialog() {
    // The button may respond again from here on, with the move finished.
    _movingToNextLocation = false;
    ReleaseUnusedResources();
    // The id has already been raised: after a move from 4 to 5 this looks for
    // "location_4_completed".
    const std::string name = fmt::format("location_{}_completed", Profile().CurrentLocationId - 1);
    if (const TutorialInfo* info = Main().TutorialDlgData().GetTutorialByName(name))
        Dialogs().StartTutorialDialog(*info);

    const Callback<> showHud{*this, [this] { ShowHud({.needCheckShowGameButton = false}); }};
    Dialog* tutorial = Dialogs().GetDialogByType(DialogType::Tutorial);
    // With no tutorial open the HUD returns at once; otherwise it waits until the tutorial has
    // closed completely.
    if (!tutorial) return showHud();
    tutorial->OnCloseCompleteAction.Add(showHud);
}

// --- The first launch's cut scene ---

void MenuBoard::PlayCutScene(Callback<> onCompleted) {
    // Both flags are set at the start, so a scene that is broken off still counts as shown.
    Profile().SetFlag(kCutSceneShownFlag);
    Profile().SetFlag("tutorial_first_launch_game");
    // Stored before the animators are looked up, because CutSceneCompleted may be called below and
    // needs it.
    _cutSceneOnCompleted = std::move(onCompleted);
    _cutScenePlays = true;

    if (const Ref<BuildObjectManager> location = Main().BuildObjectsManager) {
        _cutSceneAnimator = location->FindPieceAnimator("territory");
        _leavesAnimator = location->FindPieceAnimator("leaves");
    }
    constexpr std::string_view kCutScene = "territory_cut_scene";
    // Without the animator or the clip there is nothing to wait for, so the scene counts as
    // completed and the caller's callback still runs.
    if (!_cutSceneAnimator || !_cutSceneAnimator->ClipLength(kCutScene)) {
        CutSceneCompleted();
        return;
    }
    _cutSceneAnimator->Play(kCutScene);
    if (_leavesAnimator) _leavesAnimator->Play("leaves_show");
}

// Does nothing once the scene is over, since CutSceneCompleted has cleared both animators and
// SetSpeed skips empty ones.
void MenuBoard::SpeedUpCutSceneIfNeed() {
    SetSpeed(_cutSceneAnimator, kHurriedCutSceneSpeed);
    SetSpeed(_leavesAnimator, kHurriedCutSceneSpeed);
}

void MenuBoard::CutSceneCompleted() {
    // The animators belong to the location and live on after the scene, so their normal speed has
    // to be restored before they are let go.
    SetSpeed(std::exchange(_cutSceneAnimator, nullptr), 1);
    SetSpeed(std::exchange(_leavesAnimator, nullptr), 1);
    _cutScenePlays = false;
    // The callback is taken out of the member before it runs. It can therefore start another scene
    // without having the new callback wiped, and it already sees _cutScenePlays as false.
    std::exchange(_cutSceneOnCompleted, {})();
}

}  // namespace lake
