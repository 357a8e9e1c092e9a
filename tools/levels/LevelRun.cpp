#include "levels/LevelRun.h"

#include <functional>
#include <stdexcept>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "devtools/LevelTester.h"
#include "drive/Driver.h"
#include "drive/Profiles.h"
#include "meta/hub/MenuBoard.h"

namespace lake {

namespace {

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

}  // namespace

UserSaveData LevelRunPlayer() {
    return ProfileAtLevel(kPlayersLevel);
}

void DealLevel(Driver& driver, int levelXml) {
    RunUntil(driver, kMaxFramesToStart, [] { return Menu() && Scenes().IsUnfadeScene; });
    // The profile's own level file follows its level; another is dealt only on request.
    Main().NeedForceLoadLevel = true;
    Main().ForceLevelIdToLoad = levelXml;
    Menu()->StartGameMode(true);
    Menu()->SetBackFadeActive(true);
    RunUntil(driver, kMaxFramesToStart, [] { return IsInLevel() && LevelBoard()->GetDeck().WasShownDeck(); });
    driver.Wait(2);
}

void PlayLevel(Driver& driver, int levelXml, int runs) {
    const auto tester = []() -> LevelTester& { return LevelBoard()->GetLevelTester(); };
    tester().StartAB(runs, kSpeed);
    RunUntil(driver, runs * kMaxFramesForARun,
             [&] { return !tester().IsRuning() || tester().CurrentLevelId > levelXml; });
}

}  // namespace lake
