/*
 * Vibrates at each click of the button on its own node, through a handler that OnCreate attaches.
 */
#include "core/ui/buttons/ButtonClickVibration.h"

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

void ButtonClickVibration::Bind(Bindings& bindings) {
    bindings.Own(_button);
}

void ButtonClickVibration::OnCreate() {
    _button->OnClick(*this, MakeVibration);
}

void ButtonClickVibration::MakeVibration() {
    Vibrate();
}

}  // namespace lake
