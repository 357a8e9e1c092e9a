#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace lake {

class Animator;
class BuildObject;

/// The root of a location: which of its objects are built, which are on offer, and the replay of them all.
class BuildObjectManager final : public Component {
public:
    /// Makes that location the hindmost child of `parent`; null without its template. A map's preview, with
    /// `fromLocationIcon`, takes nothing from the profile.
    static BuildObjectManager* Load(int locationId, Node& parent, bool fromLocationIcon = false);

    [[nodiscard]] const std::vector<Ref<BuildObject>>& BuildObjects() const { return _buildObjects; }
    [[nodiscard]] int BuildingCount() const { return static_cast<int>(_buildObjects.size()); }
    [[nodiscard]] int GetActiveBuildingCount() const;
    /// The built share, and the same as "3/10".
    [[nodiscard]] float Progress() const;
    [[nodiscard]] std::string ProgressText() const;
    /// As of the last `CheckLocationComplete`.
    [[nodiscard]] bool LocationComplete() const { return _locationComplete; }
    void CheckLocationComplete();

    /// The objects on offer, and unless `skipLastBuild` the one built last.
    [[nodiscard]] std::vector<BuildObject*> GetActiveQuests(bool skipLastBuild) const;
    /// How many of them the player's stars pay for, bought in order and passing over those that cost too much.
    [[nodiscard]] int CountAffordableQuests() const;
    /// Offers every object whose prerequisites are built.
    void CheckNeedUnlockNextQuest(bool fromAwake);
    /// On the first levels the building dialog doesn't play its rows in and out.
    [[nodiscard]] static bool CheckNeedSaveLastBuildAndNewBuildObjects();

    void SetBuildingHideState();
    /// Builds the hidden objects again one after the other; then, unless it is a preview, the HUD returns.
    void StartLocationCompleteBuildAction(bool fromLocationIcon);
    /// Takes the objects' flags out of the profile; what stands on screen stays.
    void ClearBuildingSave();
    void OffAllMasks();
    /// Of that child of "build_objects"; null when there is none.
    [[nodiscard]] Animator* FindPieceAnimator(std::string_view name) const;

private:
    void Bind(Bindings& bindings) override;
    void Restore();

    std::vector<Ref<BuildObject>> _buildObjects;
    bool _locationComplete = false;
};

}  // namespace lake
