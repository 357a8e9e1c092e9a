#include "core/dialogs/ComingSoonDialog.h"

#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {
namespace {

constexpr float kLevelStartDelay = 0.6f;

}  // namespace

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
    Hide(kHideKeepingBoardBlocked);
    Dialogs().StartDialog(DialogType::LevelStart, kLevelStartDelay);
}

}  // namespace lake
