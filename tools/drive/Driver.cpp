/*
 * Runs the engine on desktop services whose clock moves by hand, and turns scripted gestures into
 * input events. Taps, drags, text and keys all end in Send, which queues one event and runs one
 * frame, so a gesture always costs game time. The display and its renderer are made together, at
 * the start or when a picture is first wanted.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "app/Application.h"
#include "drive/ScreenState.h"
#include "platform/Engine.h"
#include "platform/base/Diagnostics.h"
#include "platform/desktop/OffscreenDisplay.h"
#include "platform/desktop/Paths.h"
#include "platform/desktop/services/Clocks.h"
#include "platform/render/Renderer.h"

namespace lake {

namespace {

/// Frames outrun real time here, so each waits this long at most for the server: a reply from a live one then comes
/// in the next frame, and a silent one only slows the run down.
constexpr double kPatienceForReplies = 0.25;

}  // namespace

// The services are built from `_options`, not from the moved-from parameter, so `_options` must
// stay declared before `_desktop`. Store entries have to be written before StartGame, or the game
// would start without them.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)),
      _desktop(MakeDesktopServices({.dataFolder = _options.dataFolder,
                                    .language = _options.language,
                                    .offline = _options.serverUrl.empty(),
                                    .manualClock = true,
                                    .quiet = true,
                                    .seed = _options.seed})) {
    if (!_desktop.services) throw std::runtime_error(_desktop.error);
    for (const auto& [key, value] : _options.entries) GetServices().store->Set(key, value);
    // Drops problems noted up to here, so that they aren't reported as the game's own.
    TakeProblems();

    EngineOptions engine{.screenSize = _options.screenSize,
                         .seed = _options.seed,
                         .contentFolders = _options.extraContent,
                         .components = MakeComponentRegistry()};
    engine.contentFolders.insert(engine.contentFolders.end(), {SourceContentFolder(), BuiltContentFolder()});
    _engine = std::make_unique<Engine>(std::move(engine), GetServices());
    if (_options.drawsCaptures) OpenDisplay();
    StartGame({.language = _options.language, .serverUrl = _options.serverUrl});
}

// The unique_ptr members need their types complete here. Members go in reverse order: the renderer
// before the display whose device it was built on, the engine before the services.
Driver::~Driver() = default;

void Driver::RunFrame(float seconds) {
    // The clock moves by the same step as the engine and goes first, so the frame already sees the
    // new time.
    Away(seconds);
    GetServices().http->WaitForReplies(kPatienceForReplies);
    _engine->RunFrame(seconds);
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 2.5 seconds run 150, and 0.004 seconds run none.
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) RunFrame();
}

void Driver::Away(double seconds) const {
    _desktop.manualClock->Advance(seconds);
}

void Driver::SetFocus(bool hasFocus) {
    _engine->SetFocus(hasFocus);
}

void Driver::Tap(Vec2 point) {
    Touch(InputEvent::Kind::TouchDown, 0, point);
    Touch(InputEvent::Kind::TouchUp, 0, point);
}

std::string Driver::TryTap(std::string_view pathEnd) {
    const std::vector<ReachableButton> matches = ReachableButtons(pathEnd);
    // Several matches are refused just as none are; an empty answer means that the tap was sent.
    if (matches.size() != 1) return fmt::format("{} reachable buttons end in \"{}\"", matches.size(), pathEnd);
    Tap(matches.front().point);
    return {};
}

void Driver::Touch(InputEvent::Kind kind, int finger, Vec2 point) {
    Send({.kind = kind, .finger = finger, .position = point});
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move, even for zero seconds; 0.5 seconds give 30 moves, or 32 frames with the
    // press and release.
    const int frames = std::max(static_cast<int>(std::lround(seconds / kFrameTime)), 1);
    Touch(InputEvent::Kind::TouchDown, 0, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Touch(InputEvent::Kind::TouchMove, 0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Touch(InputEvent::Kind::TouchUp, 0, to);
}

void Driver::Type(const std::string& text) {
    Send({.kind = InputEvent::Kind::Text, .text = text});
}

void Driver::PressKey(Key key) {
    Send({.kind = InputEvent::Kind::KeyDown, .key = key});
}

std::optional<std::string> Driver::Get(std::string_view key) const {
    return GetServices().store->Get(key);
}

Renderer& Driver::Draw() {
    if (!_renderer) OpenDisplay();
    _renderer->Draw();
    return *_renderer;
}

bool Driver::Shot(const std::filesystem::path& file) {
    Draw();
    return _display->SavePng(file);
}

OffscreenDisplay& Driver::Display() {
    if (!_display) OpenDisplay();
    return *_display;
}

void Driver::OpenDisplay() {
    _display = std::make_unique<OffscreenDisplay>(_options.screenSize * _options.pictureScale);
    _renderer = std::make_unique<Renderer>(_display->Device());
}

void Driver::Send(InputEvent event) {
    // A window without focus gets no input either.
    if (_engine->HasFocus()) Input::Get().Push(std::move(event));
    // Runs even when the event was dropped, so a gesture takes as long without focus as with it.
    RunFrame();
}

}  // namespace lake
