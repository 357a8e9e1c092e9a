/*
 * Swaps the sprite on a button's face as it is pressed, released or switched on and off, and
 * passes clicks on to its listeners. The pointer hooks and the setters change a field and then
 * call `ShowState`, which works out the look from the fields.
 */
#include "platform/ui/Button.h"

#include <utility>

#include "platform/scene/Bindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/WidgetWalk.h"

namespace lake {

void Button::SetInteractive(bool interactive) {
    _interactive = interactive;
    ShowState();
}

void Button::SetStateSprites(StateSprites sprites) {
    _pressedSprite = std::move(sprites.pressed);
    _disabledSprite = std::move(sprites.disabled);
    ShowState();
}

bool Button::AnswersTaps() const {
    return IsRunning() && _interactive && WidgetStateOf(GetNode()).interactive;
}

void Button::OnPointerDown(const PointerEvent&) {
    SetPressed(true);
}

void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerCancel() {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    Clicked.Emit();
}

void Button::Bind(Bindings& bindings) {
    bindings.OptionalLink("face", _face);
    bindings.Value("pressedSprite", _pressedSprite);
    bindings.Value("disabledSprite", _disabledSprite);
    bindings.Value("interactive", _interactive);
}

void Button::OnCreate() {
    ShowState();
}

void Button::OnDisable() {
    // A handler that isn't running is not told of the release, so the pressed look has to end
    // here.
    SetPressed(false);
}

void Button::SetPressed(bool pressed) {
    _pressed = pressed;
    ShowState();
}

void Button::ShowState() {
    if (!_face) return;
    SpriteRef standIn = _disabledSprite;
    if (_interactive) standIn = _pressed ? _pressedSprite : nullptr;

    if (standIn) {
        if (!_normalSprite) _normalSprite = _face->GetSprite();
        _face->SetSprite(standIn);
    } else if (_normalSprite) {
        _face->SetSprite(std::exchange(_normalSprite, nullptr));
    }
}

}  // namespace lake
