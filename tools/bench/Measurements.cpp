/*
 * Runs the game under several conditions and turns the clock, the heap and the frame times into
 * figures. The drawn measurements go through TimedGame, which paces each frame, feeds the passed
 * time to the game and collects the times; the others step a Driver directly. Peak memory belongs
 * to the whole process and never falls, so measurements that share a process would spoil each
 * other's figures. Taps are only pushed as input, so frames have to run after each one before its
 * result can be looked at.
 */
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
#include "levelflow/end/ShowInterstitialCompletedDialog.h"
#include "live/tournament/screens/TournamentAboutDialog.h"
#include "live/tournament/screens/TournamentTexts.h"
#include "platform/Engine.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/OffscreenDisplay.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace lake {

namespace {

using Clock = FramePacer::Clock;
using namespace std::chrono_literals;

const Vec2 kWindowSize{540, 960};
constexpr double kMegabyte = 1024 * 1024;
constexpr int kFramesASecond = 60;

// The count is a double, so fractions of a millisecond are kept.
double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Linux gives ru_maxrss in kilobytes, so 204800 becomes 200 MB. It is the highest value since the
// process began, not the present one.
double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Takes a copy, so that sorting leaves the caller's list in the order of its frames. Of 1200 times
// it gives index 1188, so eleven are longer or equal. The index stays below the size for any list
// that is not empty, and an empty one gives 0.
double Percentile99(std::vector<double> times) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() * 99 / 100];
}

DriverOptions StartingAt(int level, const std::string& dataFolder) {
    DriverOptions options{.dataFolder = dataFolder};
    PutProfile(options, ProfileAtLevel(level));
    return options;
}

/// The heaviest level that the budget names: the shipped level 180, whose two ropes are the most that any level has,
/// with a third rope in place of two plain cards. The combo bar brings the particles.
constexpr int kHeaviestLevel = 180;

DriverOptions InHeaviestLevel(const std::string& dataFolder) {
    DriverOptions options = StartingAt(kHeaviestLevel, dataFolder);
    options.extraContent = {LANTERN_LAKE_BENCH_CONTENT};
    return options;
}

/// Opens the display and makes the renderer before the game starts, as the game itself does.
DriverOptions Drawn(DriverOptions options) {
    options.drawsCaptures = true;
    // Only the widths are compared: a screen 1080 wide would give 0.5.
    options.pictureScale = kWindowSize.x / options.screenSize.x;
    return options;
}

/// The game in a window, frame by frame, paced as the window paces it.
class TimedGame {
public:
    explicit TimedGame(const DriverOptions& options) : _game(Drawn(options)) {}

    // One entry for every frame, while FrameTimes grows only on frames that are drawn, so the two
    // lists may differ in length and must not be matched by index.
    std::vector<double> LogicTimes;
    std::vector<double> FrameTimes;
    int MostDrawCalls = 0;

    [[nodiscard]] Driver& Game() { return _game; }

    /// `event` counts as part of the frame. Gives the frame's time; only those that are drawn count as shown.
    double RunFrame(const std::function<void()>& event = [] {}) {
        // The sleep ends before the start is taken, so that waiting for the frame's turn does not
        // count as work.
        std::this_thread::sleep_until(_pacer.NextFrame(World::Get().FramesSinceSceneLoad()));
        const Clock::time_point start = Clock::now();
        event();
        // The exchange stores this start for the next frame and gives back the one before. The
        // game is told the time that really passed, but at most kLongestFrame, so one slow frame
        // does not become a huge step in the next.
        const float seconds = std::chrono::duration<float>(start - std::exchange(_lastFrame, start)).count();
        _game.RunFrame(std::min(seconds, FramePacer::kLongestFrame));
        // Taken before any drawing, and it includes the event as well as the game's own frame.
        LogicTimes.push_back(Since(start));
        if (_pacer.IsDrawingDue(start)) {
            const Renderer& renderer = _game.Draw();
            // Reading the frame back waits until it is really drawn, as showing it would.
            std::ignore = _game.Display().ReadPixels();
            // Kept over the whole life of the object; clearing the lists of times does not reset
            // it.
            MostDrawCalls = std::max(MostDrawCalls, renderer.DrawCalls());
            _pacer.Drawn(start, renderer.LeftOutUnderCover());
            return FrameTimes.emplace_back(Since(start));
        }
        return Since(start);
    }

    /// Gives the longest frame's time.
    double RunFor(int seconds) {
        double longest = 0;
        // The end is fixed in real time before the first frame. A frame that begins just before it
        // still runs to its end and counts.
        for (const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds); Clock::now() < end;) {
            longest = std::max(longest, RunFrame());
        }
        return longest;
    }

    static void Tap(Vec2 point) {
        Input::Get().Push({.kind = InputEvent::Kind::TouchDown, .position = point});
        Input::Get().Push({.kind = InputEvent::Kind::TouchUp, .position = point});
    }
    // Throws when no such button can be reached, so a measurement stops there instead of timing
    // the wrong screen.
    static void Tap(std::string_view button) { Tap(ReachableButtons(button).at(0).point); }

private:
    Driver _game;
    // Whole microseconds: a frame is 16666 us long, a little under 1/60 s.
    FramePacer _pacer{1'000'000us / kFramesASecond};
    // Members are made in the order in which they are declared, so the game has finished loading
    // by now and its loading is not passed on as the first frame's time. Going back by one frame
    // gives that first frame a normal length.
    Clock::time_point _lastFrame = Clock::now() - 1'000'000us / kFramesASecond;
};

// Apart, so that a profiler can count them alone (docs/architecture.md).

/// The frame that takes a tap, which is the longest of those around it.
[[gnu::noinline]] void RunTapFrame(Driver& game) {
    game.RunFrame();
}

/// Writes over more memory than the processor's caches hold, as the drawing between two frames of the game does.
void EvictCaches() {
    // Static, so that the 64 MB are allocated once. One changed byte in each 64 byte line is
    // enough to bring the whole line in, which takes 1048576 writes in a pass.
    static std::vector<unsigned char> overwritten(64 << 20);
    constexpr std::size_t kLine = 64;
    for (std::size_t at = 0; at < overwritten.size(); at += kLine) ++overwritten[at];
}

// Gives 1200 times: 20 seconds of 60 frames. The choice of a tap and the emptying of the caches
// both come before the clock is read, so neither is in the times.
[[gnu::noinline]] std::vector<double> PlayTheHeaviestLevel(Driver& game, bool cold) {
    std::vector<double> times;
    const AutoPlayer player(game);
    for (int second = 0; second < 20; ++second) {
        if (const auto point = player.ChooseTap()) TimedGame::Tap(*point);
        for (int frame = 0; frame < kFramesASecond; ++frame) {
            if (cold) EvictCaches();
            const Clock::time_point start = Clock::now();
            // The tap was pushed just before this second's first frame, so this is the frame that
            // receives it.
            if (frame == 0) {
                RunTapFrame(game);
            } else {
                game.RunFrame();
            }
            times.push_back(Since(start));
        }
    }
    return times;
}

}  // namespace

StartFigures MeasureEmptyWindow() {
    const Clock::time_point start = Clock::now();
    OffscreenDisplay display(kWindowSize);
    display.Device().BeginFrame();
    // Reading the pixels waits for the drawing, so the time covers a finished frame and not just
    // the orders for one.
    std::ignore = display.ReadPixels();
    return {.firstFrame = Since(start), .peakMemory = PeakMemory()};
}

StartFigures MeasureStart(const std::string& dataFolder) {
    // The profile is prepared before the clock starts, so that only the game's own start is timed.
    const DriverOptions options = StartingAt(20, dataFolder);
    const Clock::time_point start = Clock::now();
    TimedGame game(options);
    game.RunFrame();
    const double firstFrame = Since(start);
    while (!SceneBoard() || Scenes().FadeAlpha() == 1) game.RunFrame();
    // Both times count from the same start, so the menu's includes the first frame's.
    return {.firstFrame = firstFrame, .menuFadingIn = Since(start), .peakMemory = PeakMemory()};
}

PlayFigures MeasurePlay(const std::string& dataFolder) {
    PlayFigures figures{.level = kHeaviestLevel};
    TimedGame game(InHeaviestLevel(dataFolder));
    // Lets the start settle. Its frame times are then dropped, so that loading does not weigh on
    // the percentile of whole frames.
    game.RunFor(3);
    game.FrameTimes.clear();

    // Times the frame that opens the dialog and the second after it, in which late loading would
    // show. The second after hiding lets the dialog close before the next opens; its frames count
    // among the whole frames but not towards the longest opening.
    const auto timeOpening = [&](const std::function<void()>& open) {
        const double opening = game.RunFrame(open);
        figures.longestOpeningDialog = std::max({figures.longestOpeningDialog, opening, game.RunFor(1)});
        for (Dialog* dialog : Dialogs().ActiveDialogs()) dialog->Hide();
        game.RunFor(1);
    };
    // Every dialog that opens without a level behind it; the level's own ones open as it starts and is played.
    using enum DialogType;
    for (const DialogType type :
         {Building, GeneratorCoins, Store, NotEnoughStars, BoostersAbout, ComingSoon, Rate, MoreGames, TipsRush,
          TipsRushLockChain, TipsRushAbout, BattlePass, BattlePassAbout, Tournament, ChangeName, Cheater}) {
        timeOpening([type] { Dialogs().StartDialog(type); });
    }
    timeOpening([] { Dialogs().StartInfoDialog(TournamentTexts::kNothingToShow); });
    timeOpening([] { TournamentAboutDialog::Create(TournamentTexts::kRules)->Show(); });
    timeOpening([] {
        Dialogs()
            .StartDialog<ShowInterstitialCompletedDialog>(DialogType::ShowInterstitialCompleted)
            ->Init("game_board");
    });
    TimedGame::Tap("Root/ButtonPlay");
    // The tap opens the dialog that starts a level, so these frames belong with the other
    // openings.
    figures.longestOpeningDialog = std::max(figures.longestOpeningDialog, game.RunFor(2));
    TimedGame::Tap("LevelStart/Body/ButtonPlay");
    figures.longestStartingLevel = game.RunFor(5);
    // Without this check a missed tap would give fine figures for a menu.
    if (ScreenName() != "level") throw std::runtime_error("the level did not start");

    // Only the logic starts afresh here. The frame times stay, so the whole frame's percentile
    // also covers the menu, the dialogs and the level's start.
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
        // Bytes that malloc has handed out and not got back. Blocks mapped on their own are not in
        // this field.
        return static_cast<double>(mallinfo2().uordblks) / kMegabyte;
    };

    // The first stretch reads each template for the first time.
    const Clock::time_point start = Clock::now();
    // Plays from level 100 to 120, and the next line to 140. Only the second stretch is compared,
    // so growth from 50 to 52 MB over its 20 levels gives 0.1 MB a level.
    const double heapBefore = playTo(kFirstLevel + kLevels);
    const double heapAfter = playTo(kFirstLevel + 2 * kLevels);
    // The game's seconds are turned into milliseconds before dividing: 3600 s of play in 30000 ms
    // of real time gives 120.
    return {.timesRealTime = Time::Now() * 1000 / Since(start),
            .heapGrowthPerLevel = (heapAfter - heapBefore) / kLevels};
}

LogicFigures MeasureLevelLogic(const std::string& dataFolder, bool cold) {
    Driver game(InHeaviestLevel(dataFolder));
    game.Wait(3);
    TimedGame::Tap("Root/ButtonPlay");
    game.Wait(2);
    TimedGame::Tap("LevelStart/Body/ButtonPlay");
    game.Wait(5);
    if (ScreenName() != "level") throw std::runtime_error("the level did not start");

    std::vector<double> times = PlayTheHeaviestLevel(game, cold);
    // The median and the longest are read by position, so the list must be sorted first. With 1200
    // times the median is at index 600.
    std::ranges::sort(times);
    return {.median = times[times.size() / 2],
            .percentile99 = Percentile99(times),
            .longest = times.back(),
            .frames = static_cast<int>(times.size())};
}

double MeasureWithoutFocus(const std::string& dataFolder) {
    // Has to be set before the window is made, since SDL reads it when it starts its video.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DesktopWindow window("bench");
    Driver game(StartingAt(20, dataFolder));
    game.Wait(3);
    game.SetFocus(false);

    double used = 0;
    // Measures from a second thread, because the window's loop holds this one. The first second
    // lets the loop settle. std::clock counts the processor time of all threads, and a sleeping
    // meter adds next to nothing; 50000 ticks at a million a second give 50 ms.
    std::thread meter([&used] {
        std::this_thread::sleep_for(1s);
        const std::clock_t before = std::clock();
        std::this_thread::sleep_for(1s);
        used = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        // Ends the window's loop, which would otherwise keep running and never reach the join.
        std::ignore = std::raise(SIGTERM);
    });
    window.Run(Engine::Get());
    // The join makes sure that the meter's last write is done before the value is read.
    meter.join();
    return used;
}

}  // namespace lake
