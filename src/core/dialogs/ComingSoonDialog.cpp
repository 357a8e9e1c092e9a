/*
 * Wires the two ways out on the first frame: the play button calls HandOverToLevelStart, while the
 * close button hides the dialog with only the delay changed, so the board and the carousel are
 * released afterwards.
 */
#include "core/dialogs/ComingSoonDialog.h"

#include "core/Game.h"
#include "core/dialogs/HandOver.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

void ComingSoonDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("playButton", _playButton);
    bindings.Link("closeButton", _closeButton);
    bindings.Link("playToCollectedStars", _playToCollectedStars);
}

void ComingSoonDialog::OnFirstFrame() {
    _playButton->OnClick(*this, [this] { Play(); });
    _closeButton->OnClick(*this, [this] { Hide({.delay = kCloseDelay}); });
    _playToCollectedStars->SetTrigger("show");
}

void ComingSoonDialog::Play() {
    HandOverToLevelStart(*this);
}

}  // namespace lake
