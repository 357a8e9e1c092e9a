/*
 * Takes one task from the tap on its button to the start of the building. OnBuild checks the
 * stars, books the payment and the unlocking in the profile, and sends the stars flying. When the
 * last one lands, StarsCompletedFlight marks the object active and hides the dialog. From there
 * the callbacks belong to the build object and not to the row: the menu's interface goes, the
 * object plays its unlocking, and the location works out what to offer next.
 */
#include "meta/building/BuildingQuestObject.h"

#include "core/Game.h"
#include "devtools/BuildTester.h"
#include "meta/building/BuildObject.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr float kStarInterval = 0.2f;
constexpr float kCloseUpTime = 0.3f;

void StartBuildAction(BuildObject& object) {
    if (BuildObjectManager::CheckNeedSaveLastBuildAndNewBuildObjects()) object.IsLastBuild = true;
    object.UnlockAnim();
    // The object already counts as active here, so tasks that waited for it can come on offer; the
    // menu's button is refreshed after that.
    Main().BuildObjectsManager->CheckNeedUnlockNextQuest(false);
    Main().BuildObjectsManager->CheckLocationComplete();
    Menu()->SetBuildButtonVisual();
}

/// The row is gone by now, so the object itself owns what follows.
void ClearViewAndBuild(BuildObject& object) {
    Menu()->HideMenuInterface({object, [&object] { StartBuildAction(object); }}, true);
}

}  // namespace

void BuildingQuestObject::Bind(Bindings& bindings) {
    bindings.Own(_animator);
    bindings.Link("icon", _icon);
    bindings.Link("labelName", _labelName);
    bindings.Link("labelPrice", _labelPrice);
    bindings.Link("buttonBuild", _buttonBuild);
    bindings.Link("starObj", _starObj);
}

void BuildingQuestObject::Init(BuildObject& buildObj) {
    _buildObject = buildObj;
    GetNode().Name = buildObj.GetNode().Name + "_task";
    if (buildObj.BuildIcon()) {
        _icon->SetSprite(buildObj.BuildIcon());
        _icon->SetNativeSize();
    }
    _labelPrice->SetText(std::to_string(buildObj.StarsToUnlock()));
    _labelName->SetText(GameText(buildObj.QuestNameTextId()));
    _buttonBuild->OnClick(*this, [this] { OnBuild(); });
    // A new row waits in this state until StartShowAnimation plays it in.
    if (buildObj.IsNewObjectForBuild) _animator->Play("hide_stay");
}

Node& BuildingQuestObject::GetButtonBuildObject() const {
    return _buttonBuild->GetNode();
}

void BuildingQuestObject::OnBuild() {
    if (_buildObject->IsActive) return;
    // Under the build tester nothing is charged and no star flies; the rest of the way is the
    // same.
    if (Main().GetBuildTester().IsRuning()) {
        Profile().SetBuildingUnlocked(_buildObject->BuildKey());
        return StarsCompletedFlight();
    }
    const int price = _buildObject->StarsToUnlock();
    if (Profile().Stars() < price) {
        Dialogs().StartDialog(DialogType::NotEnoughStars);
        return;
    }

    Profile().DecStarsCount(price, true);
    // Price and unlocking are both booked before the first star flies, so neither hangs on the
    // animation reaching its end.
    Profile().SetBuildingUnlocked(_buildObject->BuildKey());
    if (Dialog* dialog = Dialogs().GetDialogByType(DialogType::Building)) dialog->BlockRaycasts(true);
    // A price of 3 starts stars at 0, 0.2 and 0.4 seconds, and only the third calls
    // StarsCompletedFlight. The price must therefore be at least 1.
    for (int i = 0; i < price; ++i) {
        const Callback<> onLanded =
            i == price - 1 ? Callback<>{*this, [this] { StarsCompletedFlight(); }} : Callback<>{};
        DelayedCall(*this, static_cast<float>(i) * kStarInterval,
                    [this, onLanded] { Menu()->StartFlyStarToQuestObject(*_starObj, onLanded); });
    }
}

void BuildingQuestObject::StarsCompletedFlight() {
    BuildObject& object = *_buildObject;
    object.IsActive = true;
    Dialog* dialog = Dialogs().GetDialogByType(DialogType::Building);
    if (!dialog) return;
    // Added before Hide, so that the closing can't complete without it.
    dialog->OnCloseCompleteAction.Add(object, [&object] { ClearViewAndBuild(object); });
    dialog->Hide(kHideKeepingBoardBlocked);
}

void BuildingQuestObject::StartHideAnimation(const Callback<>& onCompleted) {
    _animator->SetTrigger("hide");
    // The list goes by its rows' sizes, so the height shrinks along with the look.
    const auto closeUp = [this, height = GetNode().Size().y](float share) {
        // `height` was read once, before the shrinking began: a row of 120 at share 0.5 is 60
        // high. Reading the size afresh here would shrink what is already shrunk.
        GetNode().SetScaleY(share);
        GetNode().SetSizeY(height * share);
    };
    TweenValue(*this, 1, 0, kCloseUpTime, closeUp)
        .After(Utility::GetAnimLength(_animator.Get(), "hide"))
        .OnComplete(onCompleted);
}

void BuildingQuestObject::StartShowAnimation(const Callback<>& onCompleted) {
    _animator->SetTrigger("show");
    // The callback comes by the clip's length, not from the animator.
    DelayedCall(*this, Utility::GetAnimLength(_animator.Get(), "show"), onCompleted);
}

}  // namespace lake
