/*
 * Runs the shared life of a menu icon: a tap opens its dialog, each frame refreshes it, and
 * RemoveIcon ends both. Subclasses supply UpdateIcon and OpenDialog.
 */
#include "live/common/EventIcon.h"

#include "core/Game.h"
#include "live/common/LiveEvents.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {

void EventIcon::RemoveIcon(bool smoothly, Callback<> onCompleted) {
    _willBeRemove = true;
    if (!smoothly) {
        GetNode().Destroy();
        return;
    }
    // Cancelled before the exit starts: an unfinished pulse would compete with the shrinking, and
    // a later cancel could stop the exit itself.
    CancelTweens(*this);
    CancelTweens(GetNode());
    // The icon stays on screen while it fades, but must not open its dialog any more.
    _canvasGroup->BlocksTaps = false;
    FadeAndShrinkAway(*this, *_canvasGroup, [this, onCompleted] {
        GetNode().Destroy();
        onCompleted();
    });
}

void EventIcon::Bind(Bindings& bindings) {
    bindings.Link("timeLabel", _timeLabel);
    bindings.Own(_canvasGroup);
    bindings.Own(_button);
}

void EventIcon::OnCreate() {
    _button->OnClick(*this, [this] {
        if (!Dialogs().IsHaveActiveDialog()) OpenDialog();
    });
}

void EventIcon::OnFrame() {
    if (!_willBeRemove) UpdateIcon();
}

}  // namespace lake
