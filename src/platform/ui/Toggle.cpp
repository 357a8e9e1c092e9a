/*
 * Keeps the flag, the checkmark and the listeners in step; setting the value it already has does
 * nothing, so `Changed` reports only real flips.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Bindings.h"

namespace lake {

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    _isOn = isOn;
    if (_checkmark) _checkmark->SetActive(_isOn);
    Changed.Emit(_isOn);
}

void Toggle::Bind(Bindings& bindings) {
    bindings.Link("checkmark", _checkmark);
    bindings.Value("isOn", _isOn);
}

// Shows the starting state without emitting `Changed`.
void Toggle::OnCreate() {
    if (_checkmark) _checkmark->SetActive(_isOn);
}

}  // namespace lake
