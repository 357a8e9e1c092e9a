/*
 * Loads a location, restores from the profile what is built there, and decides which objects are
 * on offer. Load restores first and unlocks second, because an object's needs are checked against
 * the IsActive flags that Restore sets. Progress, the quest list and the affordable count are
 * worked out from the objects on each call, while completion is stored by CheckLocationComplete
 * and has to be refreshed after a build. The replay starts the objects one after another in list
 * order.
 */
#include "meta/building/BuildObjectManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Game.h"
#include "meta/building/BuildObject.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Mask.h"

namespace lake {

namespace {

constexpr int kLastLevelWithPlainRows = 2;

constexpr float kReplayStartDelay = 0.2f;
constexpr float kReplaySpeed = 1.5f;
/// The next object starts when this much of the last one's appearance has played.
constexpr float kReplayNextShare = 2.f / 3;
constexpr float kReplayEndDelay = 0.5f;

}  // namespace

BuildObjectManager* BuildObjectManager::Load(int locationId, Node& parent, bool fromLocationIcon) {
    // Location 3 gives "Scene_03/scene_03_background".
    const std::string path = fmt::format("Prefabs/Scenes/Scene_{0:02}/scene_{0:02}_background", locationId);
    auto* location = Instantiate<BuildObjectManager>(path, parent);
    if (!location) return nullptr;
    location->GetNode().SetSiblingIndex(0);
    // From a location icon the saved state is not applied, so no object is marked as built by this
    // call.
    if (!fromLocationIcon) location->Restore();
    location->CheckNeedUnlockNextQuest(true);
    return location;
}

void BuildObjectManager::Bind(Bindings& bindings) {
    bindings.Link("buildObjects", _buildObjects);
}

void BuildObjectManager::Restore() {
    for (const auto& object : _buildObjects) {
        const std::string key = object->BuildKey();
        if (Profile().IsHaveFlag(key)) {
            object->IsActive = true;
            object->IsLastBuild = Profile().LastBuildObject() == key;
            object->Stay();
        } else {
            object->IsNewObjectForBuild = Utility::Contains(Profile().NewObjectsForBuild(), key);
        }
    }
}

Animator* BuildObjectManager::FindPieceAnimator(std::string_view name) const {
    const Node* piece = GetNode().Find(fmt::format("build_objects/{}", name));
    return piece ? piece->Get<Animator>() : nullptr;
}

// --- Progress ---

int BuildObjectManager::GetActiveBuildingCount() const {
    return static_cast<int>(std::ranges::count_if(_buildObjects, [](const auto& object) { return object->IsActive; }));
}

float BuildObjectManager::Progress() const {
    // Avoids dividing by zero; a location without objects counts as complete, as it does in
    // CheckLocationComplete.
    if (_buildObjects.empty()) return 1;
    return static_cast<float>(GetActiveBuildingCount()) / static_cast<float>(BuildingCount());
}

std::string BuildObjectManager::ProgressText() const {
    return fmt::format("{}/{}", GetActiveBuildingCount(), BuildingCount());
}

void BuildObjectManager::CheckLocationComplete() {
    _locationComplete = GetActiveBuildingCount() == BuildingCount();
}

// --- Tasks ---

std::vector<BuildObject*> BuildObjectManager::GetActiveQuests(bool skipLastBuild) const {
    std::vector<BuildObject*> quests;
    for (const auto& object : _buildObjects) {
        // A built object stays listed while the dialog still has to take its row away, unless the
        // caller skips it.
        const bool isListed = !object->IsActive || (!skipLastBuild && object->IsLastBuild);
        if (object->TaskUnlocked && isListed) quests.push_back(object.Get());
    }
    return quests;
}

int BuildObjectManager::CountAffordableQuests() const {
    int stars = Profile().Stars();
    int count = 0;
    for (const BuildObject* quest : GetActiveQuests(true)) {
        // Stars are spent in list order, and a quest that is too dear is passed over: 5 stars
        // against prices of 3, 4 and 2 pay for the first and the third, which gives 2.
        if (stars < quest->StarsToUnlock()) continue;
        stars -= quest->StarsToUnlock();
        ++count;
    }
    return count;
}

void BuildObjectManager::CheckNeedUnlockNextQuest(bool fromAwake) {
    // Loading marks nothing as new, since Restore has already read those marks from the profile.
    const bool marksNewTasks = !fromAwake && CheckNeedSaveLastBuildAndNewBuildObjects();
    for (const auto& object : _buildObjects) {
        if (object->TaskUnlocked || !object->IsNeedUnlockQuest()) continue;
        if (marksNewTasks) {
            // An object that is already built must not be announced as a new task. On loading it
            // skips this branch and is simply unlocked.
            if (object->IsActive) continue;
            object->IsNewObjectForBuild = true;
            Profile().AddNewObjectForBuild(object->BuildKey());
        }
        object->TaskUnlocked = true;
    }
}

bool BuildObjectManager::CheckNeedSaveLastBuildAndNewBuildObjects() {
    // False up to level 2, true from level 3.
    return Profile().CurrentLevelId > kLastLevelWithPlainRows;
}

// --- The replay ---

void BuildObjectManager::SetBuildingHideState() {
    for (const auto& object : _buildObjects) object->SetHideState();
}

void BuildObjectManager::StartLocationCompleteBuildAction(bool fromLocationIcon) {
    float delay = kReplayStartDelay;
    for (const auto& object : _buildObjects) {
        object->Replay(delay, kReplaySpeed);
        // Divided by the speed because the clip runs faster in a replay: 1.8 seconds of "unhide"
        // last 1.2, and two thirds of that is 0.8. With the first object starting at 0.2, the
        // second starts at 1.0.
        delay += object->GetAnimLength("unhide") * kReplayNextShare / kReplaySpeed;
    }
    // A replay from a location icon leaves the menu, the blocked layers and the HUD untouched.
    if (fromLocationIcon) return;

    Menu()->AfterFinalBuildAction = true;
    SceneBoard()->SetLayersBlocked(true);
    // By now the delay is the time at which one more object would start. The extra half second
    // lets the last one finish: a single 1.8 second clip ends at 1.4 and the HUD returns at 1.5.
    DelayedCall(*this, delay + kReplayEndDelay, [] {
        SceneBoard()->SetLayersBlocked(false);
        Menu()->ShowHud({.needCheckShowGameButton = false});
    });
}

// --- For the developer tools ---

void BuildObjectManager::ClearBuildingSave() {
    // Clears the saved flags alone; objects already loaded keep their IsActive.
    for (const auto& object : _buildObjects) Profile().ClearFlag(object->BuildKey());
}

void BuildObjectManager::OffAllMasks() {
    for (Mask* mask : GetNode().GetAllInChildren<Mask>()) mask->SetEnabled(false);
}

}  // namespace lake
