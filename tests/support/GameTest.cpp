/*
 * Runs the whole game through a Driver built from Options, and offers waits and taps that advance
 * it frame by frame. Start, Restart and TearDown all go through Stop, so no two drivers share the
 * data folder. What must outlive a restart lives in that folder, and TearDown turns leftover
 * problems into failures.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/base/Files.h"
#include "platform/base/Parse.h"
#include "platform/desktop/services/Clocks.h"

namespace lake {

GameTest::GameTest() {
    Options.dataFolder = _folder / "data";
    Options.extraContent = {_folder / "content"};
}

void GameTest::TearDown() {
    // Stopping first lets problems from the shutdown count as well.
    Stop();
    const Problems problems = TakeProblems();
    EXPECT_THAT(problems.asserts, testing::IsEmpty());
    EXPECT_THAT(problems.missing, testing::IsEmpty());
}

void GameTest::Start() {
    Stop();
    _driver = std::make_unique<Driver>(Options);
    // Without this a restart would write the first profile over the progress made since.
    Options.entries.clear();
    ASSERT_TRUE(WaitUntil([] { return ScreenName() != "loading"; }));
}

void GameTest::Start(const UserSaveData& profile) {
    Stop();
    PutProfile(Options, profile);
    Start();
}

void GameTest::Restart(double secondsAway) {
    Stop();
    // These services live only for this statement, with the game closed, and move the clock that
    // the next driver will read.
    OpenServices(Options).manualClock->Advance(secondsAway);
    Start();
}

void GameTest::Stop() {
    _driver.reset();
}

void GameTest::AddContent(std::string_view path, std::string_view text) {
    const std::filesystem::path file = Options.extraContent.front() / path;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(WriteFile(file, text));
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) const {
    // The condition is checked before each frame and once after the last: a limit of two frames
    // gives three checks, and a limit of zero gives one check and no frame.
    for (auto frames = static_cast<int>(seconds / Driver::kFrameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        _driver->RunFrame();
    }
    return true;
}

bool GameTest::WaitForDialog(DialogType type) const {
    return WaitUntil([type] {
        const Dialog* dialog = Dialogs().GetDialogByType(type);
        return dialog && dialog->IsFullShow();
    });
}

bool GameTest::WaitForNoDialog() const {
    return WaitUntil([] { return Dialogs().CountDialogs() == 0; });
}

void GameTest::Tap(std::string_view pathEnd) const {
    // A button that is still sliding would be gone from under the finger by the release.
    std::vector<ReachableButton> before;
    // Compares the button with itself one frame earlier, so at least one frame passes, and it must
    // have moved less than 2 units. A timeout is ignored because TryTap then gives the reason as
    // its text.
    std::ignore = WaitUntil([&] {
        const std::vector<ReachableButton> last = std::exchange(before, ReachableButtons(pathEnd));
        return last.size() == 1 && before.size() == 1 && glm::distance(last[0].point, before[0].point) < 2;
    });
    ASSERT_EQ(_driver->TryTap(pathEnd), "") << GameState().ToText();
}

std::string GameTest::TextOf(std::string_view pathEnd) {
    for (const VisibleText& text : VisibleTexts()) {
        if (PathEndsWith(text.path, pathEnd)) return text.text;
    }
    return {};
}

std::string GameTest::Journal() const {
    return ReadFile(Options.dataFolder + "/events.jsonl").value_or("");
}

std::vector<std::string> GameTest::Reported(std::string_view kind, std::string_view field) const {
    // Kept in a variable because the lines are views into it.
    const std::string journal = Journal();
    std::vector<std::string> values;
    for (const std::string_view line : SplitWords(journal, "\n")) {
        const Json event = ParseJson(line).root;
        if (event["event"].AsString() == kind) values.push_back(event[field].ToText());
    }
    return values;
}

UserSaveData GameTest::SavedProfile() const {
    std::string error;
    const auto profile = UserSaveData::FromJson(_driver->Get(UserSaveData::kStoreKey).value_or(""), error);
    // An unreadable profile fails the test, but a default one is returned so that the test can run
    // on.
    EXPECT_TRUE(profile) << error;
    return profile.value_or(UserSaveData());
}

}  // namespace lake
