#pragma once

#include <vector>

#include "platform/base/Object.h"

namespace lake {

class BuildingQuestObject;

/// Builds every object from the player's location to the last one, without stars and at any speed, through the steps
/// that a player takes. The menu and the building dialog call it back; it does nothing then unless it runs.
class BuildTester {
public:
    [[nodiscard]] bool IsRuning() const { return _isRuning; }
    /// Building has begun in the scene that was loaded last.
    [[nodiscard]] bool IsSceneLoaded() const { return _isSceneLoaded; }

    /// The present location is built again from nothing.
    void Start(int speed);
    void Stop();

    void OnSceneLoaded();
    void OnOpenBuildingDialog(const std::vector<Ref<BuildingQuestObject>>& buildingQuestObjects) const;
    void OnHudShown();

private:
    void OpenGameScene();
    void BuildNextObject();

    int _currentLocationId = 0;
    bool _isRuning = false;
    bool _isSceneLoaded = false;
};

}  // namespace lake
