/*
 * Turns queued events into the state of one frame. BeginFrame applies events until one has to
 * wait, then copies what the game may see, while widgets read _pointer itself. An event has to be
 * pushed before BeginFrame to count in that frame.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace lake {

bool Input::KeyWentDown(Key key) {
    return !Get()._widgetsOnly && std::ranges::any_of(Events(), [key](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyDown && event.key == key;
    });
}

void Input::BeginFrame() {
    _events.clear();
    _pointer.wentDown = false;
    _pointer.wentUp = false;

    auto next = _queue.begin();
    for (; next != _queue.end(); ++next) {
        const bool pointerChanged = _pointer.wentDown || _pointer.wentUp;
        const bool waits = next->kind == InputEvent::Kind::TouchUp ||
                           (next->kind == InputEvent::Kind::TouchDown && _pointer.wentUp) ||
                           (next->kind == InputEvent::Kind::TouchMove && next->finger == _pointerFinger);
        // The down and up of a quick tap land in two frames, because the up waits here. Stopping,
        // rather than passing over it, keeps the order of what follows. Both flags start the frame
        // cleared, so the first event is always taken and the queue moves on.
        if (pointerChanged && waits) break;
        Apply(*next);
        _events.push_back(std::move(*next));
    }
    _queue.erase(_queue.begin(), next);

    _touches = _widgetsOnly ? std::vector<Touch>() : _fingers;
    // While only widgets get input, the game's pointer stays where it was, and a press it had seen
    // ends with no release reported.
    _gamePointer = _widgetsOnly ? Pointer{.position = _gamePointer.position} : _pointer;
}

void Input::Reset() {
    _queue.clear();
    _fingers.clear();
    _touches.clear();
    _gamePointer = _pointer = {.position = _pointer.position};
}

void Input::Apply(const InputEvent& event) {
    const auto finger = std::ranges::find(_fingers, event.finger, &Touch::finger);
    const bool isDown = finger != _fingers.end();
    const bool isPointer = _pointer.isDown && event.finger == _pointerFinger;

    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            if (isDown) return;
            // A finger becomes the pointer only if no other is down: with 1 and 2 down and 1
            // lifted, neither 2 nor a new 3 takes over.
            if (_fingers.empty()) {
                _pointerFinger = event.finger;
                _pointer = {.position = event.position, .isDown = true, .wentDown = true};
            }
            _fingers.push_back({event.finger, event.position});
            return;
        case InputEvent::Kind::TouchMove:
            if (isDown) finger->position = event.position;
            if (isPointer) _pointer.position = event.position;
            return;
        case InputEvent::Kind::TouchUp:
            if (isDown) _fingers.erase(finger);
            if (isPointer) _pointer = {.position = event.position, .wentUp = true};
            return;
        default:
            return;
    }
}

}  // namespace lake
