/*
 * Drives building through callbacks. Start wipes the building save and loads the game scene; the
 * load callback then opens the building dialog, whose callback builds a random offered object.
 * Each time the HUD returns, the next step follows, until the location is complete and the next
 * one is loaded, or Stop ends the run after the last.
 */
#include "devtools/BuildTester.h"

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "devtools/TestSpeed.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/building/BuildingQuestObject.h"
#include "meta/carousel/ScrollScreen.h"

namespace lake {

void BuildTester::Start(int speed) {
    _isRuning = true;
    SetTestSpeed(static_cast<float>(speed));
    _currentLocationId = Profile().CurrentLocationId;
    Main().BuildObjectsManager->ClearBuildingSave();
    OpenGameScene();
}

void BuildTester::Stop() {
    _isRuning = false;
    Time::SetScale(1);
    SceneBoard()->SetLayersBlocked(false);
    Carousel()->SetEnable(true);
}

void BuildTester::OpenGameScene() {
    // Lowered before loading, so that OnHudShown does nothing until the new scene reports in.
    _isSceneLoaded = false;
    Scenes().StartLoadScene("Game", true);
    SceneBoard()->SetLayersBlocked(true);
    Carousel()->SetEnable(false);
}

void BuildTester::OnSceneLoaded() {
    // The exchange lets a repeated load callback pass without starting a second step.
    if (_isRuning && !std::exchange(_isSceneLoaded, true)) BuildNextObject();
}

void BuildTester::OnOpenBuildingDialog(const std::vector<Ref<BuildingQuestObject>>& buildingQuestObjects) const {
    if (_isRuning && Utility::myassert(!buildingQuestObjects.empty())) {
        Utility::GetRandomElement(buildingQuestObjects)->OnBuild();
    }
}

void BuildTester::OnHudShown() {
    if (_isRuning && _isSceneLoaded && !Dialogs().GetDialogByType(DialogType::Building)) BuildNextObject();
}

void BuildTester::BuildNextObject() {
    BuildObjectManager& location = *Main().BuildObjectsManager;
    location.CheckLocationComplete();
    if (!location.LocationComplete()) {
        Dialogs().StartDialog(DialogType::Building);
        return;
    }
    // Past the last location the profile is left unchanged, still naming the last one.
    if (++_currentLocationId > User::MaxCountLocation) return Stop();
    Profile().CurrentLocationId = _currentLocationId;
    OpenGameScene();
}

}  // namespace lake
