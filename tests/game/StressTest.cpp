#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "drive/GameState.h"
#include "platform/input/Input.h"
#include "stress/Kills.h"
#include "stress/LockUp.h"
#include "stress/Mutants.h"
#include "stress/RoughPlayer.h"
#include "support/TempFolder.h"

// Short stretches of what `stress` does at length (docs/stress.md).
namespace lake {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class RoughHandlingTest : public testing::TestWithParam<int> {};

TEST_P(RoughHandlingTest, LeavesTheGamePlayable) {
    const TempFolder folder;
    Session session(folder.Path(), GetParam());
    EXPECT_THAT(HandleRoughly(session, 600).faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FromEachStartingLevel, RoughHandlingTest, testing::Values(0, 1, 2, 8, 9));

TEST(RoughHandlingTest, PressesEveryKey) {
    Random dice(3);
    std::set<Key> pressed;
    for (int press = 0; press < 200; ++press) pressed.insert(AnyKey(dice));
    EXPECT_EQ(pressed.size(), static_cast<std::size_t>(Key::Copy) + 1);
    EXPECT_TRUE(pressed.contains(Key::Copy));
}

TEST(LockUpTest, APlantedOneIsCaught) {
    const TempFolder folder;
    Session session(folder.Path(), 2);
    session.Start();
    ASSERT_EQ(FindLockUp(session), "");

    // As if an ad's card had gone without giving the fingers back: every button works, and no card does.
    Input::SetWidgetsOnly(true);
    EXPECT_THAT(FindLockUp(session), HasSubstr("no way to the menu"));

    // A dialog that is made and never shown keeps the menu waiting for it.
    session.Start();
    while (ScreenName() == "loading") session.RunSlowFrame();
    Dialogs().CreateDialog(DialogType::ComingSoon);
    EXPECT_THAT(FindLockUp(session), HasSubstr("no way to the map"));
}

TEST(KillTest, EveryRestartFindsTheLastSaveWhole) {
    const TempFolder folder;
    Session session(folder.Path(), Session::kTournamentPlayer);
    EXPECT_THAT(KillDuringPlay(session, 4).faults, IsEmpty());
}

class MutantTest : public testing::TestWithParam<std::size_t> {};

TEST_P(MutantTest, NeitherCrashesNorHangsTheGame) {
    const TempFolder folder;
    Session session(folder.Path(), Session::kTournamentPlayer);
    const Outcome outcome = FeedMutants(session, static_cast<Reading>(GetParam()), 3);
    EXPECT_THAT(outcome.faults, IsEmpty());
    // One that is refused whole tries no more than the parser; a content file must be the one that the game reads.
    EXPECT_GT(outcome.takenIn, 0);
}

INSTANTIATE_TEST_SUITE_P(Of, MutantTest, testing::Range<std::size_t>(0, kReadingNames.size()),
                         [](const auto& test) { return std::string(kReadingNames.at(test.param)); });

}  // namespace
}  // namespace lake
