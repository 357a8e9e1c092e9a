#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"

namespace lake {

class Engine;

/// The game's window and its main loop. It shows the screen as large as fits, between black bars if need be.
class DesktopWindow {
public:
    /// Throws `std::runtime_error`, with a message for the player, when there is no display.
    explicit DesktopWindow(const std::string& title);
    ~DesktopWindow();

    /// The screen that suits the shape in which the window opened: for `EngineOptions`.
    [[nodiscard]] Vec2 ScreenSize() const;
    /// Makes the renderer in the living engine. Called before the game loads its first screen, it has that screen's
    /// pictures decoded while the game goes on loading and the window's drawing opens; `Run` calls it otherwise.
    void BeginDrawing();
    /// Runs and draws frames until the window is closed, the program is told to end, or the game asks to quit.
    void Run(Engine& engine);

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace lake
