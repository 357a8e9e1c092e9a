#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "drive/Driver.h"
#include "drive/GameState.h"
#include "drive/Profiles.h"
#include "drive/ScreenState.h"
#include "support/TempFolder.h"

namespace lake {

/// A whole game on a temporary store. A test fails when it ends with a soft assertion or a missing resource that it
/// has not taken with `TakeProblems`.
///
///     Start(ProfileAtLevel(12));
///     Tap("ButtonPlay");
///     ASSERT_TRUE(WaitForDialog(DialogType::LevelStart));
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Starts on whatever the store holds, and waits until the scene has faded in.
    void Start();
    void Start(const UserSaveData& profile);
    /// Closes the game, lets that much time pass, and starts it again.
    void Restart(double secondsAway = 0);
    void Stop();
    /// A content file for this test alone, such as "levels/level_1.xml". It hides the game's own from the next start.
    void AddContent(std::string_view path, std::string_view text);

    [[nodiscard]] Driver& Game() const { return *_driver; }
    void Wait(double seconds) const { _driver->Wait(seconds); }
    /// Runs frames until the condition holds; false when the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 20) const;
    /// Until it is fully shown.
    [[nodiscard]] bool WaitForDialog(DialogType type) const;
    [[nodiscard]] bool WaitForNoDialog() const;

    /// Waits until one button whose path ends so can be reached, and taps it.
    void Tap(std::string_view pathEnd) const;
    [[nodiscard]] static bool CanTap(std::string_view pathEnd) { return !ReachableButtons(pathEnd).empty(); }
    /// The first visible text whose path ends so; empty when there is none.
    [[nodiscard]] static std::string TextOf(std::string_view pathEnd);
    /// The profile as the store holds it now.
    [[nodiscard]] UserSaveData SavedProfile() const;
    /// The analytics' file, and that field of each of its events of a kind, as JSON.
    [[nodiscard]] std::string Journal() const;
    [[nodiscard]] std::vector<std::string> Reported(std::string_view kind, std::string_view field) const;

    /// For the next start. Its entries are written once.
    DriverOptions Options;

private:
    TempFolder _folder;
    std::unique_ptr<Driver> _driver;
};

}  // namespace lake
