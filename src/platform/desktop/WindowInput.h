#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/input/Input.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace lake {

/// Turns a window's mouse, touch and key events into the game's. The left button is a finger, and with Ctrl held
/// it is two, which part as the mouse goes up or to the right.
class WindowInput {
public:
    /// The window's size and the part of it that shows the screen, in the units of its mouse events.
    void SetView(Vec2 windowSize, const Rect& screenArea);
    void Handle(const SDL_Event& event);
    /// Forgets the button without a release, as the game does when it loses focus.
    void Reset();

private:
    [[nodiscard]] Vec2 ToWorld(Vec2 windowPoint) const;
    void PushMouse(InputEvent::Kind kind) const;
    void PushFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& finger) const;

    Vec2 _windowSize{1};
    Rect _screenArea{{}, Vec2(1)};
    Vec2 _mouse{};
    bool _buttonIsDown = false;
    /// As of the event in hand; SDL's own state has already seen the rest of the queue.
    bool _ctrlIsDown = false;
    std::optional<Vec2> _pinchCenter;
};

}  // namespace lake
