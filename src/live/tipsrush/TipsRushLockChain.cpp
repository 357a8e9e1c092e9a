/*
 * Lies over the ladder, if that is open, and blocks its raycasts until this dialog closes.
 */
#include "live/tipsrush/TipsRushLockChain.h"

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

void TipsRushLockChain::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
}

void TipsRushLockChain::OnFirstFrame() {
    _tipsRushDialog = Dialogs().GetDialogByType(DialogType::TipsRush);
    if (_tipsRushDialog) _tipsRushDialog->BlockRaycasts(true);
    _buttonClose->OnClick(*this, [this] { Close(); });
}

void TipsRushLockChain::Close() {
    // Without the ladder beneath, this closes like an ordinary dialog. With it, the ladder gets
    // its input back while the board stays blocked.
    if (!_tipsRushDialog) {
        Hide({.delay = kCloseDelay});
        return;
    }
    _tipsRushDialog->BlockRaycasts(false);
    Hide(kHideKeepingBoardBlocked);
}

}  // namespace lake
