#include <exception>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "devtools/LevelTester.h"
#include "drive/Driver.h"
#include "drive/Profiles.h"
#include "meta/hub/MenuBoard.h"
#include "platform/base/Diagnostics.h"

namespace {

using namespace lake;

/// Before the events begin, with the difficulty at rest.
constexpr int kPlayersLevel = 15;
/// Four frames to a move, which leaves every flight and opening the frames that it needs.
constexpr float kSpeed = 19;
constexpr int kMaxFramesToStart = 1200;
constexpr int kMaxFramesForARun = 3000;

void RunUntil(Driver& driver, int maxFrames, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames) throw std::runtime_error("the game has come to a standstill");
        driver.RunFrame();
    }
}

void Deal(Driver& driver) {
    RunUntil(driver, kMaxFramesToStart, [] { return Menu() && Scenes().IsUnfadeScene; });
    Menu()->StartGameMode(true);
    Menu()->SetBackFadeActive(true);
    RunUntil(driver, kMaxFramesToStart, [] { return IsInLevel() && LevelBoard()->GetDeck().WasShownDeck(); });
    driver.Wait(2);
}

void Play(Driver& driver, int level, int runs) {
    const auto tester = []() -> LevelTester& { return LevelBoard()->GetLevelTester(); };
    tester().StartAB(runs, kSpeed);
    RunUntil(driver, runs * kMaxFramesForARun, [&] { return !tester().IsRuning() || tester().CurrentLevelId > level; });
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    options.pictureScale = 0.25f;
    int level = 1;
    int runs = 0;
    std::string shot;

    CLI::App app("Deals one level without a display, and lets the game's level tester play it.", "test-level");
    app.add_option("level", level, "The level file")->required()->check(CLI::Range(1, User::MaxCountLevelXml));
    app.add_option("--data", options.dataFolder, "An empty folder for the result file")->type_name("DIR")->required();
    app.add_option("--runs", runs, "How often it is played")->check(CLI::Range(0, 10'000));
    app.add_option("--seed", options.seed, "The same seed gives the same runs");
    app.add_option("--shot", shot, "Draws the dealt board into a small PNG")->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    UserSaveData profile = ProfileAtLevel(kPlayersLevel);
    profile.currentLevelXml = level;
    PutProfile(options, profile);
    Driver driver(options);
    Deal(driver);
    if (!shot.empty() && !driver.Shot(shot)) return 1;
    if (runs > 0) Play(driver, level, runs);

    const Problems problems = TakeProblems();
    return problems.asserts.empty() && problems.missing.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "test-level: " << error.what() << '\n';
    return 1;
}
