/*
 * Switches a tab between its chosen and its resting look, either at once or with a short tween.
 */
#include "meta/carousel/MenuHudButton.h"

#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"

namespace lake {

void MenuHudButton::Bind(Bindings& bindings) {
    bindings.Link("icon", _icon);
    bindings.Link("labelName", _labelName);
    bindings.Value("activeScaleDelta", _activeScaleDelta);
    bindings.Value("activePosYDelta", _activePosYDelta);
}

void MenuHudButton::SetState(bool isActive, bool needTween) {
    constexpr float kTime = 0.1f;
    // The value is an addition to the normal size: 0.2 makes the icon 1.2 times as large. The
    // resting look is scale 1 at height 0.
    const float scale = isActive ? 1 + _activeScaleDelta : 1;
    const float y = isActive ? _activePosYDelta : 0;
    _labelName->SetActive(isActive);
    if (needTween) {
        TweenScale(*_icon, scale, kTime);
        TweenMoveLocalY(*_icon, y, kTime);
    } else {
        _icon->SetScale(scale);
        _icon->SetLocalY(y);
    }
}

}  // namespace lake
