/*
 * Translates SDL events into entries of the game's input queue. `Handle` keeps the mouse position,
 * the button and the state of Ctrl up to date, and `PushMouse` turns them into one finger or a
 * pinching pair. Real touches pass through `PushFinger` under other numbers. Positions go through
 * `ToWorld`, which depends on the last `SetView`, so that has to follow each change of the window.
 */
#include "platform/desktop/WindowInput.h"

#include <cmath>

#include <SDL_events.h>

#include "platform/scene/Screen.h"

namespace lake {
namespace {

using Kind = InputEvent::Kind;

/// The mouse has the fingers below this one.
constexpr int kFirstRealFinger = 2;
/// From the centre of a pinch to each finger, at its start.
constexpr float kPinchReach = 150;
/// The drag that doubles the distance between the fingers.
constexpr float kPinchDoubling = 400;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_COPY:
            return Key::Copy;
        default:
            return std::nullopt;
    }
}

// Ctrl+C and Ctrl+Insert copy. Without Ctrl neither is a key for the game, and a typed letter
// arrives as text instead.
std::optional<Key> KeyOf(const SDL_Keysym& keysym) {
    const bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
    if (ctrl && (keysym.sym == SDLK_c || keysym.sym == SDLK_INSERT)) return Key::Copy;
    return KeyOf(keysym.sym);
}

/// Holding a key goes on editing, but mustn't close one dialog after another.
bool Repeats(Key key) {
    return key != Key::Escape && key != Key::Return && key != Key::Copy;
}

}  // namespace

void WindowInput::SetView(Vec2 windowSize, const Rect& screenArea) {
    _windowSize = windowSize;
    _screenArea = screenArea;
}

void WindowInput::Handle(const SDL_Event& event) {
    // The modifiers of a Ctrl press already include it and those of its release no longer do, so
    // this holds from the very event.
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) _ctrlIsDown = (event.key.keysym.mod & KMOD_CTRL) != 0;

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            _mouse = ToWorld({event.button.x, event.button.y});
            // A press outside the screen leaves the button up, so the moves and the release that
            // follow push nothing.
            if (!Screen::Bounds().Contains(_mouse)) break;
            // Has to be set before `PushMouse`, which does nothing while the button is up.
            _buttonIsDown = true;
            // Decided at the press: pressing or releasing Ctrl during a drag doesn't change the
            // number of fingers.
            if (_ctrlIsDown) _pinchCenter = _mouse;
            PushMouse(Kind::TouchDown);
            break;
        case SDL_MOUSEMOTION:
            // Followed even with the button up, since the wheel acts at the last known position.
            _mouse = ToWorld({event.motion.x, event.motion.y});
            PushMouse(Kind::TouchMove);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            _mouse = ToWorld({event.button.x, event.button.y});
            PushMouse(Kind::TouchUp);
            // Comes after the push, which needs the button and the centre of the pinch to release
            // the right fingers.
            Reset();
            break;
        case SDL_MOUSEWHEEL:
            Input::Get().Push({.kind = Kind::Wheel, .position = _mouse, .wheel = event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            PushFinger(Kind::TouchDown, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            PushFinger(Kind::TouchMove, event.tfinger);
            break;
        case SDL_FINGERUP:
            PushFinger(Kind::TouchUp, event.tfinger);
            break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym); key && (!event.key.repeat || Repeats(*key))) {
                Input::Get().Push({.kind = Kind::KeyDown, .key = *key});
            }
            break;
        case SDL_TEXTINPUT:
            Input::Get().Push({.kind = Kind::Text, .text = event.text.text});
            break;
        default:
            break;
    }
}

void WindowInput::Reset() {
    _buttonIsDown = false;
    _pinchCenter.reset();
}

Vec2 WindowInput::ToWorld(Vec2 windowPoint) const {
    // The area's centre becomes the origin and y turns to point up. In an area of 800x600 centred
    // on (400, 300), the corner (800, 0) gives (0.5, -0.5), then half the screen's width and,
    // flipped, half its height.
    return (windowPoint - _screenArea.Center()) / _screenArea.Size() * Screen::Size() * Vec2(1, -1);
}

void WindowInput::PushMouse(Kind kind) const {
    if (!_buttonIsDown) return;
    if (!_pinchCenter) return Input::Get().Push({.kind = kind, .position = _mouse});

    const Vec2 drag = _mouse - *_pinchCenter;
    // Without a drag each finger is 150 from the centre; a drag of 400 makes it 300 and one of
    // -400 makes it 75. The power of two keeps the distance above zero, so the fingers never swap
    // sides.
    const Vec2 reach{kPinchReach * std::exp2((drag.x + drag.y) / kPinchDoubling), 0};
    Input::Get().Push({.kind = kind, .finger = 0, .position = *_pinchCenter - reach});
    Input::Get().Push({.kind = kind, .finger = 1, .position = *_pinchCenter + reach});
}

void WindowInput::PushFinger(Kind kind, const SDL_TouchFingerEvent& finger) const {
    // A touchpad's fingers move the mouse and have no place on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives touches as fractions of the window, so they are scaled to its size first. The id
    // is cut to 16 bits to fit an `int`, and the offset keeps it clear of the mouse's fingers 0
    // and 1.
    Input::Get().Push({.kind = kind,
                       .finger = kFirstRealFinger + static_cast<int>(finger.fingerId & 0xffff),
                       .position = ToWorld(Vec2(finger.x, finger.y) * _windowSize)});
}

}  // namespace lake
