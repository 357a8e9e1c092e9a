/*
 * Lists the location's tasks and, once the dialog stands open, brings that list up to date with
 * the last build. The rows are made on the first frame with the finished task still among them and
 * the new ones still hidden. OnShowCompleted then closes up the finished row, and RevealNewRows
 * follows as its callback, or directly when there is no such row. Both steps read the flags on the
 * build objects and clear them as they go, and taps stay blocked until the last new row is in.
 */
#include "meta/building/BuildingDialog.h"

#include <algorithm>

#include "core/Game.h"
#include "devtools/BuildTester.h"
#include "meta/building/BuildObject.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/building/BuildingQuestObject.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Layout.h"

namespace lake {

void BuildingDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("rootTrans", _rootTrans);
    bindings.Link("buttonClose", _buttonClose);
    bindings.TemplatePath("templateBuildingQuest", _templateBuildingQuest);
    bindings.Link("progressFillImg", _progressFillImg);
    bindings.Link("progressLabel", _progressLabel);
}

void BuildingDialog::OnFirstFrame() {
    _buttonClose->OnClick(*this, [this] { Hide({.delay = kCloseDelay}); });

    const Ref<BuildObjectManager> location = Main().BuildObjectsManager;
    // The close button is wired before this, so the dialog can be left even without a location.
    if (!location) return;
    _progressLabel->SetText(location->ProgressText());
    _progressFillImg->FillAmount = location->Progress();
    CreateRows();
}

void BuildingDialog::CreateRows() {
    std::vector<BuildObject*> quests = Main().BuildObjectsManager->GetActiveQuests(false);
    // New tasks go to the end and both halves keep their order: new A, old B, new C becomes B, A,
    // C.
    std::ranges::stable_partition(quests, [](const BuildObject* quest) { return !quest->IsNewObjectForBuild; });
    for (BuildObject* quest : quests) {
        auto* row = Instantiate<BuildingQuestObject>(_templateBuildingQuest, *_rootTrans);
        if (!row) break;
        row->Init(*quest);
        _buildingQuestObjects.emplace_back(row);
    }
    Layout::Rebuild(GetNode());
}

void BuildingDialog::OnShowCompleted() {
    Dialog::OnShowCompleted();
    BuildingQuestObject* builtRow = GetLastBuildObject();
    if (!builtRow) {
        // The game may have been closed between that row's going and the new ones' coming.
        RevealNewRows();
        return;
    }
    BlockRaycasts(true);
    Profile().SetLasBuildingObject("");
    builtRow->GetBuildObject().IsLastBuild = false;
    // Off the list first, so that RevealNewRows and the build tester meet open tasks only. The row
    // itself still has to play out.
    std::erase(_buildingQuestObjects, builtRow);
    builtRow->StartHideAnimation({*this, [this] { RevealNewRows(); }});
}

void BuildingDialog::RevealNewRows() {
    const std::vector<BuildingQuestObject*> rows = GetNewBuildObjects();
    const Callback<> unblock{*this, [this] { BlockRaycasts(OnClose()); }};
    // With no new rows this lifts the block that OnShowCompleted may have set, since no animation
    // will run to do it.
    BlockRaycasts(!rows.empty());
    for (BuildingQuestObject* row : rows) {
        // The rows all start together, and only the last carries the callback that settles the
        // block.
        row->StartShowAnimation(row == rows.back() ? unblock : Callback<>{});
        // The rows were gathered before the loop, so clearing the flag here doesn't disturb it.
        row->GetBuildObject().IsNewObjectForBuild = false;
        Profile().RemoveNewObjectForBuild(row->GetBuildObject().BuildKey());
    }
    Main().GetBuildTester().OnOpenBuildingDialog(_buildingQuestObjects);
}

Node* BuildingDialog::GetButtonBuildObjectByIndex(int index) const {
    if (index < 0 || index >= std::ssize(_buildingQuestObjects)) return nullptr;
    return &_buildingQuestObjects[static_cast<std::size_t>(index)]->GetButtonBuildObject();
}

BuildingQuestObject* BuildingDialog::GetLastBuildObject() const {
    const auto found =
        std::ranges::find_if(_buildingQuestObjects, [](const auto& row) { return row->GetBuildObject().IsLastBuild; });
    return found == _buildingQuestObjects.end() ? nullptr : found->Get();
}

std::vector<BuildingQuestObject*> BuildingDialog::GetNewBuildObjects() const {
    std::vector<BuildingQuestObject*> rows;
    for (const auto& row : _buildingQuestObjects) {
        if (row->GetBuildObject().IsNewObjectForBuild) rows.push_back(row.Get());
    }
    return rows;
}

}  // namespace lake
