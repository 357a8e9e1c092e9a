/*
 * Deals and plays levels 5 and 40 for the same kind of player, and checks that the requested level
 * is used and leaves one line of results.
 */
#include <algorithm>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "devtools/LevelTester.h"
#include "levels/LevelRun.h"
#include "platform/base/Files.h"
#include "support/GameTest.h"

namespace lake {
namespace {

class LevelRunTest : public GameTest {};

TEST_F(LevelRunTest, DealsAndPlaysTheLevelFileAskedForWhateverThePlayersLevel) {
    for (const int level : {5, 40}) {
        SCOPED_TRACE(level);
        Start(LevelRunPlayer());
        DealLevel(Game(), level);
        EXPECT_EQ(LevelBoard()->CurrentLevelId(), level);

        PlayLevel(Game(), level, 2);
        // A missing file reads as empty text, so the checks below fail with a message instead of
        // an empty optional being dereferenced.
        const std::string results =
            ReadFile(fmt::format("{}/{}", Options.dataFolder, LevelTester::kResultFile)).value_or("");
        EXPECT_THAT(results, testing::StartsWith(fmt::format("[CURRENT RESULTS] LEVEL ID [{}] ", level)));
        EXPECT_EQ(std::ranges::count(results, '\n'), 1) << results;
        Stop();
    }
}

}  // namespace
}  // namespace lake
