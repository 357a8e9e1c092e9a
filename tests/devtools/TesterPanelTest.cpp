/*
 * Works the testers' panel as a person would: opens it from the menu or from a level, fills in
 * fields, taps buttons and looks at the profile, the board and the time scale. The panel's button
 * exists only on a device listed in the remote configuration, so the list is written to the data
 * folder before the game starts. Input out of range has to leave everything as it was.
 */
#include <fmt/format.h>

#include "board/BoardTest.h"
#include "core/scenes/SceneController.h"
#include "devtools/BuildTester.h"
#include "devtools/LevelTester.h"
#include "devtools/NextMechanics.h"
#include "live/tournament/TournamentTest.h"
#include "meta/building/BuildObjectManager.h"
#include "platform/base/Files.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/InputField.h"

namespace lake {
namespace {

/// "{0}" in the list stands for this device's id.
void ListDevices(const DriverOptions& options, std::string_view list) {
    // The id is known only to the services, so they are opened just to ask for it. The list is no
    // compile-time constant, which is why fmt needs to be told that it is a runtime format.
    const std::string ids = fmt::format(fmt::runtime(list), OpenServices(options).services->device.id);
    // Writes the whole file, so a second call replaces the list that SetUp made.
    WriteFile(options.dataFolder + "/remote_config.json", fmt::format(R"({{"test_users_ids": "{}"}})", ids));
}

class TesterPanelTest : public BoardTest {
protected:
    void SetUp() override { ListDevices(Options, "ann_other|bo_{0}"); }

    void OpenInMenu() const {
        Tap("TabOptions");
        Tap("CheatDialogButton");
        // A failed ASSERT leaves only this helper; the calling test runs on and fails at its next
        // steps.
        ASSERT_TRUE(WaitForDialog(DialogType::Cheater));
    }
    void OpenInLevel() const {
        Tap("Settings/ButtonOptions");
        Tap("ButtonCheat");
        ASSERT_TRUE(WaitForDialog(DialogType::Cheater));
    }
    // The panel must be open, as the dialog and its field are used without a check. The text takes
    // effect at once, with no button to confirm it.
    static void Enter(std::string_view field, const std::string& text) {
        Dialogs()
            .GetDialogByType(DialogType::Cheater)
            ->GetNode()
            .FindDescendant(field)
            ->Get<InputField>()
            ->SetText(text);
    }
    void AddLevels(std::string_view image, int from, int to) {
        // Both ends are included, and each level gets a single card.
        for (int level = from; level <= to; ++level) {
            AddContent(LevelFilePath(level), fmt::format(R"(<L><Object image="{}" center_pos="540 900"/></L>)", image));
        }
    }

    // The nine does not fit on the four, so the level stays open while the panel is used.
    const TestLevel OneCard{.cards = {{"9_hearts"}}, .forced = "4_clubs"};
};

TEST_F(TesterPanelTest, AnUnlistedDeviceSeesNoButton) {
    // An entry counts only as a name, an underscore and the id: the bare id and one with more text
    // after it both miss.
    ListDevices(Options, "ann_other|{0}|bo_{0}_too");
    StartWithLevel(OneCard);
    Tap("TabOptions");
    Wait(1);
    // Shows that the page is really open; otherwise the missing button would prove nothing.
    EXPECT_TRUE(CanTap("PrivacyPolicyButton"));
    EXPECT_FALSE(CanTap("CheatDialogButton"));

    EnterLevel();
    Tap("Settings/ButtonOptions");
    Wait(1);
    EXPECT_TRUE(CanTap("ButtonExit"));
    EXPECT_FALSE(CanTap("ButtonCheat"));
}

TEST_F(TesterPanelTest, TheProfileTakesOnlyNumbersThatItCanHold) {
    Start(Player);
    OpenInMenu();
    Enter("InputFieldStars", "150");
    Enter("InputFieldCoins", "0");
    Enter("InputFieldPassToLevel", "300");
    // Good values are in place by now, and each of these has to leave them alone in all three
    // fields. Zero is fine for coins, but not for a level, as the entry after the loop shows.
    for (const char* text : {"-1", "many", "", "2.5"}) {
        for (const char* field : {"InputFieldStars", "InputFieldCoins", "InputFieldPassToLevel"}) Enter(field, text);
    }
    Enter("InputFieldPassToLevel", "0");
    EXPECT_EQ(Profile().Stars(), 150);
    EXPECT_EQ(Profile().Coins(), 0);
    EXPECT_EQ(Profile().CurrentLevelId, 300);
    // Level 300 has no file of its own, so the file number stops at the last one.
    EXPECT_EQ(Profile().CurrentLevelXml, User::MaxCountLevelXml);
}

TEST_F(TesterPanelTest, AJumpBackFromTheReplaysDealsThatLevelsOwnFile) {
    // The player is past the last file and plays repeats. After the jump to 20 the level dealt
    // must be file 20, not 70 or 100, and the mark that new levels are over has to go.
    Player = ProfileAtLevel(User::MaxCountLevelXml + 15);
    Player.newLevelsAreOver = true;
    Player.RandomLevels = {70, 100};
    Start(Player);
    OpenInMenu();
    Enter("InputFieldPassToLevel", "20");
    EXPECT_EQ(Profile().GetLevelXml(), 20);
    EXPECT_FALSE(Profile().NewLevelsAreOver());
}

TEST_F(TesterPanelTest, TheLevelGoesOnAfterThePanelWithAnyCardFittingInCheatMode) {
    // The second nine keeps the level from ending with the tap, so that the open card can still be
    // read.
    Play({.cards = {{"9_hearts", 300}, {"9_clubs", 700}}, .forced = "4_clubs"});
    OpenInLevel();
    Board().CheatMode = true;
    Tap("ButtonClose");
    ASSERT_TRUE(WaitForNoDialog());
    TapCard("9_hearts");
    EXPECT_EQ(OpenName(), "9_hearts");
}

TEST_F(TesterPanelTest, ATesterStartsOnlyInItsOwnPlaceAndWithASpeedAndCountFromOne) {
    StartWithLevel(OneCard);
    OpenInMenu();
    Tap("ButtonTestTab");
    Enter("InputFieldSpeedBuildTest", "0");
    // The two level testers have no board to play here, and the build tester is refused for its
    // speed of 0.
    for (const char* button : {"ButtonLevelTester", "ButtonFinalLevelTester", "ButtonBuildTester"}) Tap(button);
    EXPECT_EQ(Time::Scale(), 1);
    Tap("ButtonClose");
    ASSERT_TRUE(WaitForNoDialog());

    EnterLevel();
    OpenInLevel();
    Tap("ButtonTestTab");
    Tap("ButtonBuildTester");
    Enter("InputFieldSpeedFinalLevelTest", "0");
    Tap("ButtonFinalLevelTester");
    // The check at the top of each pass covers the attempt before it: a count of 0, a speed under
    // 1 and a word all leave the scale at 1. Only the last pair starts the tester, which is
    // checked after the loop.
    for (const auto& [count, speed] : {std::pair{"0", "2"}, {"3", "0.5"}, {"3", "fast"}, {"3", "2.5"}}) {
        EXPECT_EQ(Time::Scale(), 1);
        Enter("InputFieldCountLevelTest", count);
        Enter("InputFieldSpeedLevelTest", speed);
        Tap("ButtonLevelTester");
    }
    EXPECT_EQ(Time::Scale(), 2.5);
    ASSERT_TRUE(WaitForNoDialog());
    EXPECT_FALSE(CanTap("Settings/ButtonOptions"));
}

TEST_F(TesterPanelTest, NextMechanicsLoadsEachNewKindAndItsWinAdvancesNobody) {
    AddLevels("5_hearts", 1, 1);
    AddLevels("card_red", 2, 2);
    AddLevels("card_black", 3, 3);
    AddLevels("random_card_up", 4, 4);
    Start(Player);
    OpenInMenu();
    Tap("ButtonLoadNextMechanics");
    WaitForDeal();
    EXPECT_EQ(Board().CurrentLevelId(), 2);

    OpenInLevel();
    Tap("ButtonLoadNextMechanics");
    WaitForDeal();
    // Level 3 is passed over: after the red card, the black one does not count as a new kind.
    EXPECT_EQ(Board().CurrentLevelId(), 4);

    OpenInLevel();
    Tap("ButtonWinLevel");
    EXPECT_TRUE(WaitForDialog(DialogType::Win));
    // The win was on level 4, and the player's own level is untouched by it.
    EXPECT_EQ(Profile().CurrentLevelId, kLevel);
}

TEST_F(TesterPanelTest, TheSearchIgnoresTrailingNumbersAndGivesUpAfterOnePass) {
    AddLevels("random_card", 1, User::MaxCountLevelXml);
    // Folder, extension and trailing number are dropped, so both objects have the same name. The
    // file lies beyond the last level, and the search below does not come upon its new kind.
    AddContent(LevelFilePath(999), R"(<L><Object image="Cards\add_cards_2.png"/><Object image="add_cards_3"/></L>)");
    Start(Player);
    EXPECT_THAT(GetUniqueCardNames(999), testing::ElementsAre("add_cards"));
    EXPECT_EQ(FindLevelWithNextMechanics(), std::nullopt);
}

TEST_F(TesterPanelTest, TheBuildTesterBuildsEveryLocationWithoutStarsOrOtherDialogs) {
    Start(Player);
    OpenInMenu();
    Tap("ButtonTestTab");
    Enter("InputFieldSpeedBuildTest", "250");
    Tap("ButtonBuildTester");
    // The speed of 250 is held to 100.
    EXPECT_EQ(Time::Scale(), 100);
    const auto hasEnded = [] {
        // Looked at on each poll, so that an unwanted dialog is noticed even if it closes before
        // the end.
        for (const Dialog* dialog : Dialogs().ActiveDialogs()) {
            EXPECT_THAT(dialog->Type(), testing::AnyOf(DialogType::Building, DialogType::Cheater));
        }
        return !Main().GetBuildTester().IsRuning();
    };
    ASSERT_TRUE(WaitUntil(hasEnded, 60));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Profile().Stars(), 0);

    // A second run finds the later locations built, and passes them.
    Profile().CurrentLocationId = User::MaxCountLocation - 1;
    // Restart reads the profile from disk, so the changed location has to be saved first.
    Main().Save(false);
    Restart();
    EXPECT_TRUE(Main().BuildObjectsManager->LocationComplete());
    Main().GetBuildTester().Start(10);
    ASSERT_TRUE(WaitUntil([] { return !Main().GetBuildTester().IsRuning(); }, 60));
    EXPECT_EQ(Profile().CurrentLocationId, User::MaxCountLocation);
}

// Needs a running tournament and so another fixture, whose setup does not list the device; the
// test does that itself.
class ClearBuildingsTest : public TournamentTest {};

TEST_F(ClearBuildingsTest, TheReloadedMenuHasItsOwnTournamentButton) {
    ListDevices(Options, "bo_{0}");
    StartWith(Standing({{"me", 3}}));
    const Ref<BaseBoard> oldScene = SceneBoard();
    Tap("TabOptions");
    Tap("CheatDialogButton");
    Tap("ButtonClearBuildSave");
    // The reference turns empty when the old scene is destroyed. Going by the fade alone, the test
    // could still tap the old menu's button.
    ASSERT_TRUE(WaitUntil([&] { return !oldScene && Scenes().IsUnfadeScene; }));
    OpenLeaderboard();
}

}  // namespace
}  // namespace lake
