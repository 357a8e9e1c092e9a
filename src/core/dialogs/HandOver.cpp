/*
 * Hides the given dialog first, then asks for the level start with a 0.6 delay.
 */
#include "core/dialogs/HandOver.h"

#include "core/Game.h"

namespace lake {

void HandOverToLevelStart(Dialog& dialog) {
    constexpr float kLevelStartDelay = 0.6f;
    dialog.Hide(kHideKeepingBoardBlocked);
    Dialogs().StartDialog(DialogType::LevelStart, kLevelStartDelay);
}

}  // namespace lake
