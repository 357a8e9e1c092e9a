#include "bench/Measurements.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "drive/AutoPlayer.h"
#include "drive/GameState.h"
#include "drive/Profiles.h"
#include "drive/ScreenState.h"
#include "platform/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/OffscreenDisplay.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Time.h"

namespace lake {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const Vec2 kWindowSize{540, 960};
constexpr double kMegabyte = 1024 * 1024;
constexpr int kFramesASecond = 60;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double Percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * 99 / 100];
}

DriverOptions StartingAt(int level, const std::string& dataFolder) {
    DriverOptions options{.dataFolder = dataFolder};
    PutProfile(options, ProfileAtLevel(level));
    return options;
}

/// The level with the most ropes, and among those the longest file.
int HeaviestLevel(const std::string& dataFolder) {
    const Driver game({.dataFolder = dataFolder});
    std::pair<std::pair<int, std::size_t>, int> heaviest;
    for (int level = 1; level <= User::MaxCountLevelXml; ++level) {
        const std::string text = Resources::ReadText(fmt::format("levels/level_{}.xml", level)).value_or("");
        int ropes = 0;
        for (auto at = text.find("_rope_"); at != std::string::npos; at = text.find("_rope_", at + 1)) ++ropes;
        heaviest = std::max(heaviest, {{ropes, text.size()}, level});
    }
    return heaviest.second;
}

/// The game in a window, frame by frame.
class TimedGame {
public:
    explicit TimedGame(const DriverOptions& options) : _game(options), _renderer(_display.Device()) {}

    std::vector<double> LogicTimes;
    std::vector<double> FrameTimes;
    int MostDrawCalls = 0;

    [[nodiscard]] Driver& Game() { return _game; }

    /// `event` counts as part of the frame. Gives the frame's time.
    double RunFrame(const std::function<void()>& event = [] {}) {
        std::this_thread::sleep_until(_nextFrame);
        const Clock::time_point start = Clock::now();
        _nextFrame = start + 1'000'000us / kFramesASecond;
        event();
        _game.RunFrame();
        LogicTimes.push_back(Since(start));
        _renderer.Draw();
        // Reading the frame back waits until it is really drawn, as showing it would.
        std::ignore = _display.ReadPixels();
        MostDrawCalls = std::max(MostDrawCalls, _renderer.DrawCalls());
        return FrameTimes.emplace_back(Since(start));
    }

    /// Gives the longest frame's time.
    double RunFor(int seconds) {
        double longest = 0;
        for (int frame = 0; frame < seconds * kFramesASecond; ++frame) longest = std::max(longest, RunFrame());
        return longest;
    }

    static void Tap(Vec2 point) {
        Input::Get().Push({.kind = InputEvent::Kind::TouchDown, .position = point});
        Input::Get().Push({.kind = InputEvent::Kind::TouchUp, .position = point});
    }
    static void Tap(std::string_view button) { Tap(ReachableButtons(button).at(0).point); }

private:
    OffscreenDisplay _display{kWindowSize};
    Driver _game;
    Renderer _renderer;
    Clock::time_point _nextFrame;
};

}  // namespace

StartFigures MeasureEmptyWindow() {
    const Clock::time_point start = Clock::now();
    OffscreenDisplay display(kWindowSize);
    display.Device().BeginFrame();
    std::ignore = display.ReadPixels();
    return {.firstFrame = Since(start), .peakMemory = PeakMemory()};
}

StartFigures MeasureStart(const std::string& dataFolder) {
    const DriverOptions options = StartingAt(20, dataFolder);
    const Clock::time_point start = Clock::now();
    TimedGame game(options);
    game.RunFrame();
    const double firstFrame = Since(start);
    while (!SceneBoard() || Scenes().FadeAlpha() == 1) game.RunFrame();
    return {.firstFrame = firstFrame, .menuFadingIn = Since(start), .peakMemory = PeakMemory()};
}

PlayFigures MeasurePlay(const std::string& dataFolder) {
    PlayFigures figures{.level = HeaviestLevel(dataFolder)};
    TimedGame game(StartingAt(figures.level, dataFolder));
    game.RunFor(3);
    game.FrameTimes.clear();

    using enum DialogType;
    for (const DialogType type : {Building, Store, NotEnoughStars, BoostersAbout, ComingSoon, Rate, MoreGames}) {
        const double opening = game.RunFrame([type] { Dialogs().StartDialog(type); });
        figures.longestOpeningDialog = std::max({figures.longestOpeningDialog, opening, game.RunFor(1)});
        Dialogs().GetDialogByType(type)->Hide();
        game.RunFor(1);
    }
    TimedGame::Tap("Root/ButtonPlay");
    figures.longestOpeningDialog = std::max(figures.longestOpeningDialog, game.RunFor(2));
    TimedGame::Tap("LevelStart/Body/ButtonPlay");
    figures.longestStartingLevel = game.RunFor(5);
    if (ScreenName() != "level") throw std::runtime_error("the level did not start");

    game.LogicTimes.clear();
    const AutoPlayer player(game.Game());
    for (int second = 0; second < 20; ++second) {
        if (const auto point = player.ChooseTap()) TimedGame::Tap(*point);
        game.RunFor(1);
    }
    figures.logic = Percentile99(game.LogicTimes);
    figures.wholeFrame = Percentile99(game.FrameTimes);
    figures.drawCalls = game.MostDrawCalls;
    figures.peakMemory = PeakMemory();
    return figures;
}

BlindFigures MeasurePlayWithoutDrawing(const std::string& dataFolder) {
    constexpr int kFirstLevel = 100;
    constexpr int kLevels = 20;
    Driver game(StartingAt(kFirstLevel, dataFolder));
    AutoPlayer player(game, {.builds = false});
    const auto playTo = [&](int level) {
        if (!player.PlayToLevel(level)) throw std::runtime_error("the scripted player got stuck");
        return static_cast<double>(mallinfo2().uordblks) / kMegabyte;
    };

    // The first stretch reads each template for the first time.
    const Clock::time_point start = Clock::now();
    const double heapBefore = playTo(kFirstLevel + kLevels);
    const double heapAfter = playTo(kFirstLevel + 2 * kLevels);
    return {.timesRealTime = Time::Now() * 1000 / Since(start),
            .heapGrowthPerLevel = (heapAfter - heapBefore) / kLevels};
}

double MeasureWithoutFocus(const std::string& dataFolder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DesktopWindow window("bench");
    Driver game(StartingAt(20, dataFolder));
    game.Wait(3);
    game.SetFocus(false);

    double used = 0;
    std::thread meter([&used] {
        std::this_thread::sleep_for(1s);
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(1s);
        used = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        std::ignore = std::raise(SIGTERM);
    });
    window.Run(Engine::Get());
    meter.join();
    return used;
}

}  // namespace lake
