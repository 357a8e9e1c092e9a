#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/atlas/Sprite.h"
#include "platform/scene/Component.h"

namespace lake {

class AdditionalBuildObject;
class Animator;

/// The first location's cut scene has been played.
inline constexpr std::string_view kCutSceneShownFlag = "was_shown_cut_scene";

/// A piece of a location that stars can build. Its clips are named after its node.
class BuildObject final : public Component {
public:
    /// Built.
    bool IsActive = false;
    /// On offer, or built after having been.
    bool TaskUnlocked = false;
    /// The building dialog has yet to take its row away...
    bool IsLastBuild = false;
    /// ...or to reveal it.
    bool IsNewObjectForBuild = false;

    [[nodiscard]] const SpriteRef& BuildIcon() const { return _buildIcon; }
    [[nodiscard]] int StarsToUnlock() const { return _starsToUnlock; }
    [[nodiscard]] int QuestNameTextId() const { return _questNameTextId; }
    [[nodiscard]] const std::vector<Ref<BuildObject>>& NeededBuildObjects() const { return _neededBuildObjects; }
    /// Its name in the profile: the current location's id and its node's name, as in "1_hotel".
    [[nodiscard]] std::string BuildKey() const;
    /// Everything that it needs is built.
    [[nodiscard]] bool IsNeedUnlockQuest() const;

    /// Plays its build and the host's lines about it, and then brings the menu's HUD back.
    void UnlockAnim();
    /// Shows it after `delay` at `speed`, as a part of its location's replay.
    void Replay(float delay, float speed);
    void Show();
    /// These three change it at once. `SetHideState` also brings back the pieces that it replaced.
    void Stay();
    void Hide();
    void SetHideState();
    /// The longest such clip of its own and of the pieces that appear with it.
    [[nodiscard]] float GetAnimLength(std::string_view animName) const;

private:
    /// The longest clip "piece_animName" among the pieces that appear with it, or among those it replaces.
    [[nodiscard]] float GetMaxAnimLengthForAllAdditionalObjects(std::string_view animName) const;
    [[nodiscard]] float GetMaxAnimLengthForAllObjectsToHideAfterBuild(std::string_view animName) const;

    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartAppearing();
    void OnBuildComplete();
    void AddBuildCompleteParticles();
    void DrawTimeToFun();
    [[nodiscard]] bool IsTerritory() const;

    Ref<Animator> _animator;
    SpriteRef _buildIcon;
    int _starsToUnlock = 1;
    int _questNameTextId = 0;
    std::vector<Ref<BuildObject>> _neededBuildObjects;
    std::vector<Ref<AdditionalBuildObject>> _additionalObjectsToBuild;
    std::vector<Ref<AdditionalBuildObject>> _objectsToHideAfterBuild;
    bool _needFun = false;
    float _timeFromFun = 0;
    float _timeToFun = 0;
    std::vector<int> _textIdAfterBuild;
    float _leftTimeToFun = 0;
    bool _isShownObject = false;
    bool _isOnLocationCompleteBuild = false;
};

}  // namespace lake
