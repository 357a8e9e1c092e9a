#include "board/GameBoard.h"
#include "core/Game.h"
#include "meta/hub/MenuBoard.h"
#include "tutorial/TutorialDialog.h"

namespace lake {

void DialogsController::StartTutorialDialog(const TutorialInfo& info) {
    if (LevelBoard()->IsLevelTesterRunning()) return;
    MenuBoard& menu = *Menu();
    const Callback<> create{*this, [this, info] { CreateTutorialDialog(info); }};
    // A new location comes into view with the HUD out of sight already.
    if (info.Name.find("location") != std::string::npos) return create();

    if (!info.NeedEnableMenuHudOnTheFirstStep() && menu.HudShown()) return menu.HideMenuInterface(create, true);
    const bool isOfMenu = info.NameBoard == NameBoard::MenuBoard;
    if (isOfMenu && !info.NeedEnableGameButtonTheFirstStep() && menu.GameButtonsShown()) {
        return menu.HideGameButtons(true, 0, create);
    }
    create();
}

void DialogsController::CreateTutorialDialog(const TutorialInfo& info) {
    // Two would share the one controller. The one that is refused has no flag yet, so its turn comes again.
    if (GetDialogByType(DialogType::Tutorial)) return;
    if (auto* dialog = StartDialog<TutorialDialog>(DialogType::Tutorial, 0)) dialog->Init(info);
}

void DialogsController::StartTutorialDialogAfterBuild(const std::vector<int>& txtIds, Callback<> onClose) {
    auto* dialog = GetDialogByType(DialogType::Tutorial) ? nullptr : StartDialog<TutorialDialog>(DialogType::Tutorial);
    if (!dialog) return onClose();
    dialog->Init(txtIds, std::move(onClose));
}

}  // namespace lake
