#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/Math.h"

namespace lake {

/// `Copy` is the system's shortcut for it, such as Ctrl+C.
enum class Key { Escape, Return, Backspace, Delete, Left, Right, Home, End, Copy };

/// What the window or the driver reports. Positions are in the world.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, Wheel, KeyDown, Text };

    Kind kind = Kind::TouchMove;
    int finger = 0;
    Vec2 position{};
    /// Notches, positive away from the player.
    float wheel = 0;
    Key key = Key::Escape;
    std::string text{};
};

struct Touch {
    int finger = 0;
    Vec2 position{};
};

/// The fingers and keys as they stand in this frame. The pointer is the finger that touched first.
class Input final : public Current<Input> {
public:
    /// The fingers that are down, oldest first.
    static std::span<const Touch> Touches() { return Get()._touches; }
    /// Where the pointer is, or last was.
    static Vec2 PointerPosition() { return Get()._gamePointer.position; }
    static bool IsPointerDown() { return Get()._gamePointer.isDown; }
    static bool PointerWentDown() { return Get()._gamePointer.wentDown; }
    static bool PointerWentUp() { return Get()._gamePointer.wentUp; }
    static bool KeyWentDown(Key key);
    /// This frame's events, in order.
    static std::span<const InputEvent> Events() { return Get()._events; }

    /// While set, the game sees no finger and only widgets get them: for something that covers the whole game.
    static void SetWidgetsOnly(bool widgetsOnly) { Get()._widgetsOnly = widgetsOnly; }

    void Push(InputEvent event) { _queue.push_back(std::move(event)); }
    /// Takes the queued events. A press and its release never share a frame.
    void BeginFrame();
    /// Forgets every finger without a release, as when focus is lost.
    void Reset();

    /// The pointer as the widgets see it, whatever `SetWidgetsOnly` says.
    struct Pointer {
        Vec2 position{};
        bool isDown = false;
        bool wentDown = false;
        bool wentUp = false;
    };
    [[nodiscard]] const Pointer& WidgetPointer() const { return _pointer; }

private:
    void Apply(const InputEvent& event);

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _events;
    std::vector<Touch> _fingers;
    Pointer _pointer;
    int _pointerFinger = 0;
    bool _widgetsOnly = false;

    // What the game is shown of the two above.
    std::vector<Touch> _touches;
    Pointer _gamePointer;
};

}  // namespace lake
