#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Current.h"
#include "platform/base/Math.h"
#include "platform/scene/Templates.h"

namespace lake {

class AudioDevice;
class GraphicsDevice;
struct Services;

struct EngineOptions {
    Vec2 screenSize{1080, 1920};
    std::uint64_t seed = 1;
    std::vector<std::filesystem::path> contentFolders;
    ComponentRegistry components;
    /// Null runs silent. It must outlive the engine.
    AudioDevice* audio = nullptr;
};

/// Owns every platform system for one run of the game, and steps them frame by frame. It knows no window: whoever
/// runs it pushes the input, says how long a frame was, and draws when it wants to.
class Engine final : public Current<Engine> {
public:
    /// The services must outlive the engine.
    Engine(EngineOptions options, Services& services);
    ~Engine();

    static Services& GetServices() { return Get()._services; }

    void RunFrame(float seconds) { RunFrame(seconds, seconds); }
    /// A frame that moves the game on by `seconds` but took `countedSeconds`, as after a stall (`Time::CountedDelta`).
    void RunFrame(float seconds, float countedSeconds);
    /// Whoever runs the engine tells of seconds that passed with focus and that no frame will cover: a stall, or
    /// the machine's sleep.
    Signal<double> TimeSkipped;

    [[nodiscard]] bool HasFocus() const { return _hasFocus; }
    /// No frame runs while the focus is away.
    void SetFocus(bool hasFocus);

    /// Asks whoever runs the engine to shut it down.
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return _quitRequested; }

private:
    struct Systems;

    Services& _services;
    std::unique_ptr<Systems> _systems;
    bool _hasFocus = true;
    bool _quitRequested = false;
};

}  // namespace lake
