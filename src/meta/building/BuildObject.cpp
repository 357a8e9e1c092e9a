/*
 * Plays the appearance of one buildable piece along with the pieces that come with it or make way
 * for it. A new build goes through UnlockAnim: the triggers are set, a delayed call waits for the
 * longest clip, the dialog follows if there is one, and OnBuildComplete brings the HUD back. A
 * replay takes the shorter way through Show, with neither dialog nor HUD. Stay, Hide and
 * SetHideState put the piece into a resting state. _isShownObject is shared by all these paths and
 * decides whether the idle "fun" animation may run.
 */
#include "meta/building/BuildObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "devtools/BuildTester.h"
#include "meta/building/AdditionalBuildObject.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

namespace lake {

namespace {

constexpr std::string_view kTerritoryAfterCutScene = "territory_end_cut_scene_stay";

float LongestClip(const std::vector<Ref<AdditionalBuildObject>>& pieces, std::string_view animName) {
    // An empty list yields 0, so callers can take the maximum with other lengths without a special
    // case. An unset piece is reported and skipped.
    float longest = 0;
    for (const auto& piece : pieces) {
        if (!Utility::myassert(static_cast<bool>(piece))) continue;
        longest = std::max(longest, piece->GetAnimLength(animName));
    }
    return longest;
}

void CollectParticleRoots(const Node& parent, std::vector<Node*>& roots) {
    for (Node* child : parent.Children()) {
        if (child->Tag == "NeedBuildParticles") roots.push_back(child);
        // The search goes on below a tagged node too, so tagged pieces nested in one another are
        // all collected. The node that the search starts from is not tested itself.
        CollectParticleRoots(*child, roots);
    }
}

void SparkleOver(Node& piece) {
    Node* particles = Instantiate(GameResources::Instance().BuildParticlesTemplate(), piece);
    const auto* image = piece.Get<Image>();
    // A piece without an image keeps its particles, in the shape that the template gave them.
    if (!particles || !image) return;
    for (auto* system : particles->GetAllInChildren<ParticleSystem>()) system->SetShape(image->GetSprite());
}

}  // namespace

void BuildObject::Bind(Bindings& bindings) {
    bindings.Own(_animator);
    bindings.Value("buildIcon", _buildIcon);
    bindings.Value("starsToUnlock", _starsToUnlock);
    bindings.Value("questNameTextId", _questNameTextId);
    bindings.Value("taskUnlocked", TaskUnlocked);
    bindings.Link("neededBuildObjects", _neededBuildObjects);
    bindings.Link("additionalObjectsToBuild", _additionalObjectsToBuild);
    bindings.Link("objectsToHideAfterBuild", _objectsToHideAfterBuild);
    bindings.Value("needFun", _needFun);
    bindings.Value("timeFromFun", _timeFromFun);
    bindings.Value("timeToFun", _timeToFun);
    bindings.Value("dialogAfterBuild", _textIdAfterBuild);
    bindings.Event("AddBuildCompleteParticles", [this] { AddBuildCompleteParticles(); });
    bindings.Event("CutSceneCompleted", [] { Menu()->CutSceneCompleted(); });
    if (_starsToUnlock < 1) bindings.Fail("starsToUnlock", "must be at least 1: the last star's landing builds it");
}

void BuildObject::OnCreate() {
    // The countdown starts at 0, so without this draw the first "fun" would play as soon as the
    // piece is shown.
    if (_needFun) DrawTimeToFun();
}

void BuildObject::OnFirstFrame() {
    if (!IsTerritory()) return;
    const Flags* cutScene = Profile().GetFlag(kCutSceneShownFlag);
    if (!cutScene) return;
    // Holds the cut scene's final pose while the territory is still unbuilt. A built one is left
    // alone here, as its state comes from the restored save.
    if (cutScene->flagVal == kFlagTrue && !Profile().IsHaveFlag(BuildKey())) _animator->Play(kTerritoryAfterCutScene);

    const auto* location = GetNode().GetInParents<BuildObjectManager>();
    // The leaves take their resting pose whenever the flag exists, whatever its value.
    if (Animator* leaves = location ? location->FindPieceAnimator("leaves") : nullptr) leaves->Play("leaves_stay");
}

void BuildObject::OnFrame() {
    // The countdown stands still while the piece is hidden or a level is being played: with 3
    // seconds left when a level opens, 3 are left when it closes.
    if (!_needFun || !_isShownObject || (LevelBoard() && LevelBoard()->IsEnabled())) return;
    _leftTimeToFun -= Time::Delta();
    if (_leftTimeToFun > 0) return;
    _animator->SetTrigger("fun");
    DrawTimeToFun();
}

void BuildObject::DrawTimeToFun() {
    _leftTimeToFun = Random::Cosmetic().Range(_timeFromFun, _timeToFun);
}

std::string BuildObject::BuildKey() const {
    return fmt::format("{}_{}", Profile().CurrentLocationId, GetNode().Name);
}

bool BuildObject::IsTerritory() const {
    return GetNode().Name == "territory";
}

bool BuildObject::IsNeedUnlockQuest() const {
    // With an empty list this is true, so a piece that needs nothing can be offered from the
    // start.
    return std::ranges::all_of(_neededBuildObjects, [](const Ref<BuildObject>& needed) { return needed->IsActive; });
}

float BuildObject::GetAnimLength(std::string_view animName) const {
    const float own = Utility::GetAnimLength(_animator.Get(), fmt::format("{}_{}", GetNode().Name, animName));
    return std::max(own, GetMaxAnimLengthForAllAdditionalObjects(animName));
}

float BuildObject::GetMaxAnimLengthForAllAdditionalObjects(std::string_view animName) const {
    return LongestClip(_additionalObjectsToBuild, animName);
}

float BuildObject::GetMaxAnimLengthForAllObjectsToHideAfterBuild(std::string_view animName) const {
    return LongestClip(_objectsToHideAfterBuild, animName);
}

// --- The build ---

void BuildObject::UnlockAnim() {
    StartAppearing();
    Carousel()->SetEnable(false);
    // Restore compares this key with each built object to find the one whose row the building
    // dialog has yet to take away.
    if (BuildObjectManager::CheckNeedSaveLastBuildAndNewBuildObjects()) Profile().SetLasBuildingObject(BuildKey());

    // The wait also covers the pieces that leave: with 1.5 seconds of "unhide" and 2 of "hide",
    // the build completes after 2.
    const float length = std::max(GetAnimLength("unhide"), GetMaxAnimLengthForAllObjectsToHideAfterBuild("hide"));
    DelayedCall(*this, length, [this] {
        // Without lines to say, or while the build tester runs, no dialog opens and the build
        // completes at once.
        if (_textIdAfterBuild.empty() || Main().GetBuildTester().IsRuning()) return OnBuildComplete();
        Dialogs().StartTutorialDialogAfterBuild(_textIdAfterBuild, {*this, [this] { OnBuildComplete(); }});
    });
}

void BuildObject::OnBuildComplete() {
    _isShownObject = true;
    Menu()->ShowHud();
    // A finished location stays blocked for its dialog.
    if (!Main().BuildObjectsManager->LocationComplete()) SceneBoard()->SetLayersBlocked(false);
}

void BuildObject::AddBuildCompleteParticles() {
    // The clip's event fires in a replay as well, where the sparkles, the sound and the menu's
    // particle move are left out.
    if (_isOnLocationCompleteBuild) return;
    std::vector<Node*> pieces;
    CollectParticleRoots(GetNode(), pieces);
    for (Node* piece : pieces) SparkleOver(*piece);
    PlaySound("start_combo");
    Menu()->MoveParticlesAfterBuild(pieces, !IsTerritory() && GetNode().Name != "hotel");
}

// --- States ---

void BuildObject::StartAppearing() {
    _animator->SetTrigger("unhide");
    for (const auto& piece : _additionalObjectsToBuild) piece->Show();
    for (const auto& piece : _objectsToHideAfterBuild) piece->Hide();
}

void BuildObject::Replay(float delay, float speed) {
    _isOnLocationCompleteBuild = true;
    // The speed applies to this object's own animator; the pieces that appear with it keep theirs.
    _animator->Speed = speed;
    DelayedCall(*this, delay, [this] { Show(); });
}

void BuildObject::Show() {
    StartAppearing();
    _isShownObject = true;
}

void BuildObject::Stay() {
    _animator->Play(GetNode().Name + "_stay");
    for (const auto& piece : _additionalObjectsToBuild) piece->Stay();
    for (const auto& piece : _objectsToHideAfterBuild) piece->Hided();
    _isShownObject = true;
}

void BuildObject::Hide() {
    _animator->SetTrigger("hided");
    for (const auto& piece : _additionalObjectsToBuild) piece->Hided();
    _isShownObject = false;
}

void BuildObject::SetHideState() {
    const bool isBuiltTerritory = IsTerritory() && Profile().IsHaveFlag(BuildKey());
    // A territory that is already built returns to the pose after the cut scene instead of
    // vanishing. Other pieces use their own clip, as in "hotel_stay_hided".
    const std::string state = isBuiltTerritory ? std::string(kTerritoryAfterCutScene) : GetNode().Name + "_stay_hided";
    // When the clip is missing, this is reported and the animator keeps its state, while the
    // attached pieces below still change.
    if (Utility::myassert(_animator->ClipLength(state).has_value(), this, "Can't find anim " + state)) {
        _animator->Play(state);
    }
    for (const auto& piece : _additionalObjectsToBuild) piece->SetHideState();
    for (const auto& piece : _objectsToHideAfterBuild) piece->Stay();
    _isShownObject = false;
}

}  // namespace lake
