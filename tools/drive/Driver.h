#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/input/Input.h"

namespace lake {

class Engine;
class OffscreenDisplay;
class Renderer;

struct DriverOptions {
    std::string dataFolder;
    std::uint64_t seed = 1;
    std::string language = "en";
    Vec2 screenSize{1080, 1920};
    /// Of a drawn frame, as a share of the screen's size.
    float pictureScale = 1;
    /// Opens the offscreen display before the game starts, as the game opens its window. Until it is open, the pictures
    /// that the game takes of itself are blank.
    bool drawsCaptures = false;
    /// Without one every request fails, as it does offline.
    std::string serverUrl;
    /// Store entries that are written before the start.
    std::map<std::string, std::string> entries;
    /// Searched before the game's own content.
    std::vector<std::filesystem::path> extraContent;
};

/// Runs the real game without a display, on a clock that moves only when told, and plays it through the same input
/// path as a finger. Positions are in the world. There is one at a time.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameTime = 1.f / kFramesPerSecond;

    /// Throws `std::runtime_error` when the data folder can't be used.
    explicit Driver(DriverOptions options);
    /// Shuts down as closing the window does.
    ~Driver();

    // --- Time ---

    void RunFrame(float seconds = kFrameTime);
    void Wait(double seconds);
    /// Moves the wall clock and runs no frame.
    void Away(double seconds) const;
    void SetFocus(bool hasFocus);

    // --- Input ---

    /// Presses for one frame and releases in the next.
    void Tap(Vec2 point);
    /// Taps the one reachable button whose path ends so. Answers why not, or nothing.
    [[nodiscard]] std::string TryTap(std::string_view pathEnd);
    /// One finger, one frame.
    void Touch(InputEvent::Kind kind, int finger, Vec2 point);
    /// Presses, moves evenly and releases.
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Type(const std::string& text);
    void PressKey(Key key);

    // --- Looking ---

    [[nodiscard]] std::optional<std::string> Get(std::string_view key) const;
    [[nodiscard]] Services& GetServices() const { return *_desktop.services; }
    /// Draws the present frame, opening the offscreen display if need be.
    Renderer& Draw();
    /// Opens it if need be.
    OffscreenDisplay& Display();
    bool Shot(const std::filesystem::path& file);

private:
    void OpenDisplay();
    void Send(InputEvent event);

    DriverOptions _options;
    DesktopServices _desktop;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<OffscreenDisplay> _display;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace lake
