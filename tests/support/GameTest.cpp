#include "support/GameTest.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/base/Files.h"
#include "platform/base/Parse.h"
#include "platform/desktop/Clocks.h"

namespace lake {

namespace {

constexpr std::string_view kTutorialNames =
    "first_launch_game level_1 firs_build build_hotel generator_coins magnet_booster rocket_booster shield_booster "
    "bet_multiplier bet_multiplier_2 magnet_on_board rocket_on_board shield_on_board combo_bar missed_move joker "
    "buying_five_cards joker_on_board repeated_joker_info slider_screen Up Down Adding Lock Key Rope Red Black Double "
    "OpenClose Victim Combination Bomb location_1_completed location_2_completed location_3_completed "
    "location_4_completed location_5_completed location_6_completed";

/// For the clock of a game that is not running.
DesktopServices OpenServices(const DriverOptions& options) {
    return MakeDesktopServices(
        {.dataFolder = options.dataFolder, .offline = true, .manualClock = true, .quiet = true, .seed = options.seed});
}

}  // namespace

UserSaveData ProfileAtLevel(int level) {
    UserSaveData profile;
    profile.startLevelCoeff = 1;
    profile.currentLevelId = level;
    profile.currentLevelXml = std::min(level, User::MaxCountLevelXml);
    profile.currentLocationId = 1;
    profile.coins = 100'000;
    profile.music = profile.sound = profile.vibration = true;
    // More games are offered when this is a multiple of ten.
    profile.countLaunchGame = 1;
    profile.specialOfferInfos._doNotShow = {"BeginnerPackage"};
    constexpr double kYear = 365 * 24 * 3600;
    profile.tipsRushInfo = {._wasGenerrate = true, ._lastCast = false, ._remainingTimeToGenerate = kYear};
    profile.battlePassInfo = {._wasGenerrate = true, ._sid = -1, ._lastCast = false, ._remainingTimeToGenerate = kYear};

    const auto setFlag = [&](std::string name) { profile.flags.push_back({std::move(name), std::string(kFlagTrue)}); };
    setFlag("was_shown_cut_scene");
    setFlag("was_rate_game");
    for (const std::string_view name : SplitWords(kTutorialNames)) setFlag(fmt::format("tutorial_{}", name));
    if (level >= 10) setFlag("StartMagnet_unlocked");
    if (level >= 12) setFlag("StartRocket_unlocked");
    if (level >= 14) setFlag("StartShield_unlocked");
    return profile;
}

GameTest::GameTest() {
    Options.dataFolder = _folder / "data";
    Options.extraContent = {_folder / "content"};
}

void GameTest::TearDown() {
    Stop();
    const Problems problems = TakeProblems();
    EXPECT_THAT(problems.asserts, testing::IsEmpty());
    EXPECT_THAT(problems.missing, testing::IsEmpty());
}

void GameTest::Start() {
    Stop();
    _driver = std::make_unique<Driver>(Options);
    Options.entries.clear();
    ASSERT_TRUE(WaitUntil([] { return ScreenName() != "loading"; }));
}

void GameTest::Start(const UserSaveData& profile) {
    // Stamped with the present, so that no time has passed since it was saved.
    UserSaveData stamped = profile;
    Stop();
    if (stamped.timeStamp == 0) stamped.timeStamp = OpenServices(Options).manualClock->Now();
    Options.entries[std::string(UserSaveData::kStoreKey)] = stamped.ToJson();
    Start();
}

void GameTest::Restart(double secondsAway) {
    Stop();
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
    EXPECT_TRUE(profile) << error;
    return profile.value_or(UserSaveData());
}

}  // namespace lake
