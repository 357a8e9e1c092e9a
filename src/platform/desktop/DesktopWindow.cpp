/*
 * Opens the game's window and runs the main loop on the thread that calls `Run`. With the focus, a
 * turn waits for the pacer, handles events, runs a frame and draws when a drawing is due. Without
 * it, the loop sleeps until an event or a time limit, keeps polling the services and draws only
 * when the window needs it. `State` holds the SDL objects, the input and the renderer that these
 * steps share.
 */
#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/SdlGraphicsDevice.h"
#include "platform/desktop/WindowInput.h"
#include "platform/desktop/services/Clocks.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/atlas/SpriteLibrary.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"

namespace lake {
namespace {

using FrameClock = FramePacer::Clock;

constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 60};
// Also the longest time between two polls of the services while the window has no focus.
constexpr std::chrono::milliseconds kLongestIdleWait{500};
/// How often a video driver that can't wait for an event is asked for one while the window has no focus.
constexpr std::chrono::milliseconds kIdlePoll{50};
/// Leaves room for a title bar.
constexpr float kShareOfDisplay = 0.92f;
/// The widths of the screen's shape that have a whole height are multiples of this.
constexpr int kWidthStep = 9;
constexpr int kSmallestWidth = 180;

int HeightFor(int width) {
    // Multiplies first, since dividing whole numbers first would lose the fraction.
    return width * Screen::kMinHeight / Screen::kWidth;
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title) {
    // The click that brings the window to the front also counts as a click in the game, and
    // touches don't arrive a second time as mouse events.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL holds the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();

    // Stays as it is when SDL can't tell the display's bounds.
    SDL_Rect display{0, 0, Screen::kWidth, Screen::kWidth};
    SDL_GetDisplayUsableBounds(0, &display);
    const float fit =
        std::min(static_cast<float>(display.w) / Screen::kWidth, static_cast<float>(display.h) / Screen::kMinHeight);
    const int widest = static_cast<int>(std::min(1.0f, fit * kShareOfDisplay) * Screen::kWidth);
    // Rounds down to a whole step: 500 becomes 55 * 9 = 495. The lower limit wins even on a
    // display too small for it.
    const int width = std::max(kSmallestWidth, widest / kWidthStep * kWidthStep);

    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                               HeightFor(width),
                                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(fmt::format("Can't open a window ({}).", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, HeightFor(kSmallestWidth));
    return window;
}

/// SDL waits for an event on the drivers that can block on one, and elsewhere asks for one every millisecond, which
/// keeps a processor busy. Those get a coarser poll of their own.
bool CanBlockOnEvents() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
}

/// Gives up the processor until an event comes or that much time is over.
void WaitForEvent(bool canBlock, std::chrono::milliseconds longest) {
    if (canBlock) {
        // With null for the event, SDL leaves it in the queue, where `Run` picks it up.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
        return;
    }
    // At most ten rounds of 50 ms make up the 500 ms, and an event may wait about one round to be
    // noticed.
    for (auto waited = std::chrono::milliseconds(0); waited < longest; waited += kIdlePoll) {
        SDL_PumpEvents();
        // Peeking doesn't gather new events by itself, so the pump has to come first. The event
        // stays queued.
        if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
        std::this_thread::sleep_for(kIdlePoll);
    }
}

/// Empty when there is no such sprite.
Bitmap ReadIcon(const SpriteRef& icon) {
    const Bitmap page = icon && icon->texture ? icon->texture->Read(Resolution::Half) : Bitmap{};
    if (page.IsEmpty()) return {};
    // The corners are shares of the page, so they fit it at any resolution: 0.25 on a page 1024
    // wide is column 256.
    const glm::ivec2 corner = icon->uv.min * Vec2(page.width, page.height);
    const glm::ivec2 size = icon->uv.Size() * Vec2(page.width, page.height);
    Bitmap picture(size.x, size.y);
    // Copied row by row, because a row of the page is longer than one of the picture.
    for (int y = 0; y < size.y; ++y) std::copy_n(&page.At(corner.x, corner.y + y), size.x, &picture.At(0, y));
    return picture;
}

}  // namespace

struct DesktopWindow::State {
    // The window is created hidden and shown here, when all members, the graphics device among
    // them, have been made.
    explicit State(const std::string& title) : window(OpenWindow(title)) { SDL_ShowWindow(window.get()); }

    [[nodiscard]] Vec2 WindowSize() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        // At least 1 each way, as `ScreenSize` divides by the width.
        return glm::max(Vec2(width, height), 1.0f);
    }

    // Scales the screen by the smaller of the two ratios, so that all of it fits, and centres it.
    // A screen of 900 by 1600 in 1600 by 800 pixels is drawn 450 by 800, with 575 pixels free on
    // either side.
    void FitScreen() {
        const Vec2 pixels = glm::max(device.WindowPixelSize(), 1.0f);
        const Vec2 ratio = pixels / Screen::Size();
        const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(ratio.x, ratio.y)), 1.0f);
        const Vec2 corner = glm::floor((pixels - size) / 2.0f);
        device.DrawToWindow({static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                             static_cast<int>(size.y)});

        // The input's view is given in window units, which are coarser than pixels on a dense
        // display: 800 units for 1600 pixels make a factor of 0.5.
        const Vec2 toWindow = WindowSize() / pixels;
        input.SetView(WindowSize(), {corner * toWindow, (corner + size) * toWindow});
    }

    void ShowIconOnceRead() {
        // Waiting for no time merely asks whether the picture is ready, so the loop never stalls.
        // `get` leaves the future invalid, so this happens once.
        if (!icon.valid() || icon.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        if (const Bitmap picture = icon.get(); !picture.IsEmpty())
            SDL_SetWindowIcon(window.get(), ToSurface(picture).get());
    }

    void Handle(const SDL_Event& event, Engine& engine) {
        if (event.type == SDL_QUIT) return engine.RequestQuit();
        if (event.type != SDL_WINDOWEVENT) {
            // Without the focus, clicks and key presses are ignored, but pointer moves and key
            // releases still get through.
            if (engine.HasFocus() || event.type == SDL_MOUSEMOTION || event.type == SDL_KEYUP) input.Handle(event);
            return;
        }
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine.SetFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                input.Reset();
                engine.SetFocus(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
                FitScreen();
                // No frame runs without the focus, so this flag is what gets an uncovered or
                // resized window drawn again.
                needsDrawing = true;
                break;
            default:
                break;
        }
    }

    // Members are made in this order and destroyed in reverse: the device needs the window, and
    // the window needs SDL's video. The driver is asked for last, as SDL names none before video
    // has started.
    SdlVideo video{SdlVideo::Output::Display};
    SdlPtr<SDL_Window> window;
    SdlGraphicsDevice device{*window, true};
    WindowInput input;
    std::future<Bitmap> icon;
    bool hasAskedForIcon = false;
    std::unique_ptr<Renderer> renderer;
    bool needsDrawing = false;
    const bool canBlockOnEvents = CanBlockOnEvents();
};

DesktopWindow::DesktopWindow(const std::string& title) : _state(std::make_unique<State>(title)) {}

DesktopWindow::~DesktopWindow() = default;

Vec2 DesktopWindow::ScreenSize() const {
    const Vec2 window = _state->WindowSize();
    // Rounds half the height and doubles it, so the result is even: 1001.4 gives 501 * 2 = 1002.
    // Shapes beyond the limits are clamped, and `FitScreen` leaves bars for the rest.
    const int height = 2 * static_cast<int>(std::lround(Screen::kWidth * window.y / window.x / 2));
    return {Screen::kWidth, std::clamp(height, Screen::kMinHeight, Screen::kMaxHeight)};
}

void DesktopWindow::BeginDrawing() {
    // `Run` calls this again, so a renderer that is already there is kept.
    if (_state->renderer) return;
    _state->FitScreen();
    _state->renderer = std::make_unique<Renderer>(_state->device);
}

void DesktopWindow::Run(Engine& engine) {
    State& state = *_state;
    BeginDrawing();
    // The window may have changed size since an earlier `BeginDrawing`, which then did nothing
    // just now.
    state.FitScreen();
    Renderer& renderer = *state.renderer;

    // One period back, so that the first frame has an ordinary length instead of almost none.
    auto lastFrame = FrameClock::now() - kFramePeriod;
    FramePacer pacer(kFramePeriod);
    // Unlike the frame clock, the boot clock runs on while the machine sleeps.
    int64_t lastTurn = ReadSystemTimes().sinceBoot;
    while (!engine.IsQuitRequested()) {
        if (engine.HasFocus()) {
            // While frames hurry, the pacer names a time long past, and this returns at once.
            std::this_thread::sleep_until(pacer.NextFrame(World::Get().FramesSinceSceneLoad()));
        } else {
            WaitForEvent(state.canBlockOnEvents, kLongestIdleWait);
            Engine::GetServices().Poll();
            // Moved along while the focus is away, so the first frame after it is about a period
            // long, not as long as the absence.
            lastFrame = FrameClock::now() - kFramePeriod;
        }
        const bool hadFocus = engine.HasFocus();
        const int64_t turn = ReadSystemTimes().sinceBoot;
        // `lastTurn` moves on in every turn, with or without the focus, so time away isn't taken
        // for skipped time later.
        const double sinceLastTurn = static_cast<double>(turn - std::exchange(lastTurn, turn)) / kWallSecond;
        const auto now = FrameClock::now();
        // After a stall of half a second the game moves on by 0.1 seconds, its longest frame.
        const FrameTimes times =
            DivideFrameTime(std::chrono::duration<double>(now - lastFrame).count(), sinceLastTurn, hadFocus);
        // Told before the events, which may take the focus away.
        if (times.skipped > 0) engine.TimeSkipped.Emit(times.skipped);

        for (SDL_Event event; SDL_PollEvent(&event);) state.Handle(event, engine);
        state.ShowIconOnceRead();

        // Asked anew, since the events just handled may have changed the focus.
        if (engine.HasFocus()) {
            engine.RunFrame(times.seconds, times.countedSeconds);
            // The start of this frame, not its end, so the time spent running and drawing counts
            // toward the next one.
            lastFrame = now;
            if (pacer.IsDrawingDue(now)) state.needsDrawing = true;
        }
        if (std::exchange(state.needsDrawing, false)) {
            renderer.Draw();
            // Must come before `Hurries`, whose answer depends on the cover noted here. While
            // frames hurry, presenting doesn't wait for the display either.
            pacer.Drawn(now, renderer.LeftOutUnderCover());
            state.device.SetWaitsForDisplay(!pacer.Hurries(World::Get().FramesSinceSceneLoad()));
            state.device.Present();
            // The icon's page is read once more apart, which would only slow the first frame down.
            if (!std::exchange(state.hasAskedForIcon, true)) {
                // `Load` runs on this thread, before the task starts; only `ReadIcon` runs beside
                // the loop.
                state.icon = std::async(std::launch::async, ReadIcon, SpriteLibrary::Get().Load("app/icon"));
            }
        }
    }
    // Lets the renderer go while the engine it was made in is still alive, rather than later with
    // the window.
    state.renderer.reset();
}

}  // namespace lake
