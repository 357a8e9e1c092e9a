/*
 * Follows the menu through what happens around a level or a build: rewards flying to their
 * counters, the HUD leaving and returning, the end of a location, and dialogs and tutorials that
 * compete for the screen. Tests prepare a profile, start the game with it, trigger one event and
 * wait for the state or the open dialogs that should follow. Much of it is about order, so several
 * tests act in the middle of an animation on purpose.
 */
#include <fmt/format.h>

#include "live/battlepass/BattlePass.h"
#include "live/tipsrush/TipsRush.h"
#include "meta/MenuTest.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "shop/offers/OffersController.h"
#include "tutorial/TutorialController.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuBoardTest : public MenuTest {
protected:
    /// In a location of one object, which is built.
    void StartInFinishedLocation(int location, const std::string& collectedId) {
        AddLocation(location, {1});
        UserSaveData profile = Builder(0, location, "a");
        // The flag holds the id of the location whose reward was collected. If it names this
        // location, only the way to the next one is left; any other value leaves the reward due.
        profile.flags.push_back({std::string(kCollectedLocationFlag), collectedId});
        Start(profile);
    }

    /// As the level board does after a win.
    void ComeBackWithRewards() const {
        // The profile changes while the HUD is away, and passing false leaves the counters at
        // their old values. The flags for the flights are raised before ShowHud, so that they are
        // set when the HUD returns and the rewards start to fly.
        Menu()->HideMenuInterface({}, false);
        Profile().IncCoinsCount(1500, false);
        Profile().IncStarsCount(1, false);
        Profile().IncLevelId();
        Menu()->NeedCoinsFlyAction = Menu()->NeedStarFlyAction = true;
        Menu()->SetCurrentLevel();
        Menu()->ShowHud();
    }
};

TEST_F(MenuBoardTest, ALevelsRewardsReachTheCountersOnlyWhenTheyLand) {
    Start(Builder(0));
    // The strip is disabled as it would be during a level, and it is the end of the rewards that
    // has to enable it again.
    Carousel()->SetEnable(false);
    ComeBackWithRewards();
    Wait(1.5);
    EXPECT_EQ(TextOf("LabelCoinsCount"), "100.000");
    EXPECT_EQ(TextOf("LabelStarsCount"), "0");
    EXPECT_EQ(TextOf("LabelCurrentLevel"), "Level 11");
    EXPECT_FALSE(Carousel()->Enable());

    Wait(2);
    EXPECT_EQ(TextOf("LabelCoinsCount"), "101.500");
    EXPECT_EQ(TextOf("LabelStarsCount"), "1");
    EXPECT_EQ(TextOf("LabelCurrentLevel"), "Level 12");
    EXPECT_EQ(TextOf("Marker/Count"), "1");
    EXPECT_TRUE(Carousel()->Enable());
}

TEST_F(MenuBoardTest, AFlightWhoseIconIsNotThereIsSkippedAndTheChainGoesOn) {
    Start(Builder(0));
    Carousel()->SetEnable(false);
    // At level 11 these events have no icon to fly to. A flight that waited for one would keep its
    // flag up and the strip disabled, and WaitForMenu would time out.
    Menu()->NeedStarFlyTournament = true;
    Menu()->GetTipsRush()->NeedMoneyFlyAction = true;
    Menu()->GetBattlePass()->NeedPreogressFlyAction = true;
    ComeBackWithRewards();
    EXPECT_TRUE(WaitForMenu());
    EXPECT_FALSE(Menu()->NeedStarFlyTournament);
    EXPECT_FALSE(Menu()->GetBattlePass()->NeedPreogressFlyAction) << "the last of the chain";
}

TEST_F(MenuBoardTest, RewardsThatLandAfterTheNextLevelHasBegunLeaveANewOfferForTheMenusReturn) {
    UserSaveData profile = ProfileAtLevel(29);
    profile.specialOfferInfos._doNotShow.clear();
    Start(profile);
    ComeBackWithRewards();
    ASSERT_TRUE(WaitUntil([] { return Menu()->StayHud(); }));
    Menu()->StartGameMode(true);
    Wait(4);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
    const OfferInfo& offer = Menu()->GetOffersController()->CurrentOfferInfo();
    // The offer exists but is not marked as shown, which leaves it to come up when the player is
    // back on the menu.
    EXPECT_TRUE(offer._enable && !offer._wasShownDialogAfterCreate);
}

TEST_F(MenuBoardTest, ACounterThatIsSetWhileItCountsKeepsTheNewValue) {
    Start(Builder(0));
    Profile().IncCoinsCount(500, false);
    // The counter is on its way from 100000 to 100500 when 2000 are taken, and it must end at
    // 98500, not at the target it set out for.
    Menu()->SetCoinsCountLabel(true);
    Wait(0.1);
    Profile().DecCoinsCount(2000, "test", true);
    Wait(1);
    EXPECT_EQ(TextOf("LabelCoinsCount"), "98.500");
}

TEST_F(MenuBoardTest, TheHudCalledBackOnItsWayOutStaysWhole) {
    Start(Builder(0));
    const std::size_t buttons = ReachableButtons().size();
    bool hidden = false;
    // The callback of a hide that is called back halfway still has to run, or whatever waits for
    // it would never go on.
    Menu()->HideMenuInterface({*Menu(), [&] { hidden = true; }}, true);
    Wait(0.1);
    Menu()->ShowHud();
    Wait(1);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(ReachableButtons().size(), buttons);
}

TEST_F(MenuBoardTest, TheLastBuildLeadsThroughTheRewardAndTheReplayToTheNextLocation) {
    AddLocation(1, {1, 1});
    // Both objects cost one star. With a built and one star in hand, b is the last build.
    Start(Builder(1, 1, "a"));
    Build("b");
    // The HUD is back for a moment before the dialog comes, and nothing on it may lead away.
    ASSERT_TRUE(WaitUntil([] { return !Menu()->HudShown(); }));
    ASSERT_TRUE(WaitUntil([this] {
        // Whether a tap lands does not matter, only that none of them opens another page or dialog
        // before the reward.
        for (const char* button : {"ButtonStars", "Root/ButtonPlay", "TabMap"}) std::ignore = Game().TryTap(button);
        return Dialogs().CountDialogs() > 0;
    }));
    EXPECT_THAT(OpenDialogs(), ElementsAre("LocationComplete"));
    EXPECT_EQ(Carousel()->CurrentScreen(), TypeScreen::MAIN_MENU);

    Tap("ButtonOk");
    ASSERT_TRUE(WaitUntil([] { return CanTap("ButtonUnlockNextLocation") && !CanTap("Root/ButtonBuild"); }));
    Wait(1);
    Tap("ButtonUnlockNextLocation");
    ASSERT_TRUE(WaitForMenu());
    EXPECT_EQ(TextOf("LabelCurrentLocation"), "Area 2");
    // Only location 1 was replaced, so location 2 is the real one with its eleven objects.
    EXPECT_EQ(TextOf("ButtonBuildProgress/Label"), "0/11");
    EXPECT_TRUE(CanTap("Root/ButtonBuild"));
    EXPECT_FALSE(CanTap("ButtonUnlockNextLocation"));
}

TEST_F(MenuBoardTest, TheLocationsRewardWaitsUntilTheHostHasSpokenOfTheLastObject) {
    // With these nine built the lantern is the last object, so both the host's words and the
    // reward are due. The 6 s below show that the reward waits for the tap and is not merely slow.
    Start(Builder(9, 3, "pier beach boathouse rowboat canoes duck_house fishing bunting sailboat"));
    Build("lantern");
    ASSERT_TRUE(WaitForDialog(DialogType::Tutorial));
    Wait(6);
    EXPECT_THAT(OpenDialogs(), ElementsAre("Tutorial"));

    Game().Tap({0, 0});
    ASSERT_TRUE(WaitForDialog(DialogType::LocationComplete));
    EXPECT_THAT(OpenDialogs(), ElementsAre("LocationComplete"));
}

TEST_F(MenuBoardTest, ASecondTapOnTheNextLocationButtonIsIgnored) {
    for (const int location : {2, 6}) {
        StartInFinishedLocation(location, std::to_string(location));
        Tap("ButtonUnlockNextLocation");
        // The fade may cover the button by now, so the tap is handed to it directly.
        Menu()->GetNode().FindDescendant("ButtonUnlockNextLocation")->Get<Button>()->Clicked.Emit();
        ASSERT_TRUE(WaitForMenu());
        // A second unlock would lead from 2 to 4 instead of 3.
        EXPECT_EQ(Profile().CurrentLocationId, location + 1);
        EXPECT_THAT(OpenDialogs(), IsEmpty());
    }
}

TEST_F(MenuBoardTest, TheLastLocationEndsAtTheComingSoonDialog) {
    StartInFinishedLocation(User::MaxCountLocation, "7");
    Tap("ButtonUnlockNextLocation");
    EXPECT_TRUE(WaitForDialog(DialogType::ComingSoon));
    EXPECT_EQ(Profile().CurrentLocationId, User::MaxCountLocation);
}

TEST_F(MenuBoardTest, AFinishedLocationsRewardIsStillDueUnlessTheFlagNamesThatLocation) {
    // The first id is another location's and the second is not a number, so neither may pass for
    // location 2.
    for (const char* collectedId : {"1", "two", ""}) {
        StartInFinishedLocation(2, collectedId);
        EXPECT_TRUE(WaitForDialog(DialogType::LocationComplete)) << collectedId;
    }
}

TEST_F(MenuBoardTest, TheCutSceneEndsOnceAndSoonerWhenHurriedAndAtOnceWithoutItsArt) {
    int ends = 0;
    const auto play = [&] { Menu()->PlayCutScene({*Menu(), [&] { ++ends; }}); };
    Start(Builder(0));
    play();
    Wait(2);
    EXPECT_EQ(ends, 0);
    Menu()->SpeedUpCutSceneIfNeed();
    Wait(0.6);
    EXPECT_EQ(ends, 1);

    Start(Builder(0, 2));
    play();
    // No time passes between the call and this check, so the callback has to run inside
    // PlayCutScene when there is nothing to show.
    EXPECT_EQ(ends, 2);
}

TEST_F(MenuBoardTest, RatingAndMoreGamesAreOfferedOnTheirLevelsAndNeverTogether) {
    struct Case {
        int level;
        int launches;
        bool hasRated;
        std::vector<std::string> dialogs;
    };
    const Case cases[] = {
        {20, 20, false, {"Rate"}}, {20, 20, true, {"MoreGames"}}, {20, 21, true, {}}, {21, 21, false, {}},
        {9, 10, false, {}},
    };
    for (const auto& [level, launches, hasRated, dialogs] : cases) {
        SCOPED_TRACE(fmt::format("level {} after {} starts", level, launches));
        UserSaveData profile = ProfileAtLevel(level);
        profile.countLaunchGame = launches;
        // ProfileAtLevel comes with this flag set, so an unrated player is made by removing it.
        if (!hasRated) std::erase_if(profile.flags, [](const Flags& flag) { return flag.flagName == "was_rate_game"; });
        Start(profile);
        EXPECT_EQ(OpenDialogs(), dialogs);
        // Where nothing was offered, the next start may offer nothing again, and the comparison
        // below would fail.
        if (dialogs.empty()) continue;
        Restart();
        EXPECT_NE(OpenDialogs(), dialogs);
    }
}

TEST_F(MenuBoardTest, ADueTutorialWaitsForTheOneThatIsPlaying) {
    UserSaveData profile = ProfileAtLevel(1);
    std::erase_if(profile.flags, [](const Flags& flag) { return flag.flagName == "tutorial_first_launch_game"; });
    Start(profile);
    ASSERT_TRUE(Menu()->NeedShowTutorialDialog());
    // The host speaks of a building before the first tutorial has come in.
    Dialogs().StartTutorialDialogAfterBuild({5151}, {});
    Wait(3);
    EXPECT_THAT(OpenDialogs(), ElementsAre("Tutorial"));
    EXPECT_TRUE(Menu()->NeedShowTutorialDialog()) << "not handed on to be refused";

    Game().Tap({0, 0});
    EXPECT_TRUE(WaitUntil([] { return Tutorials()->IsPlaying("first_launch_game"); }));
}

TEST_F(MenuBoardTest, PlayCallsForATapOnTheReminderLevelsButKeepsStillUnderTheLevelStartDialog) {
    Start(ProfileAtLevel(5));
    const Node& play = Menu()->PlayButtonObject();
    const Vec2 rest = play.Scale();
    const auto beats = [&] { return play.Scale() != rest; };
    EXPECT_TRUE(WaitUntil(beats, 8));
    // A beat under way has to end first, or it would pass for one that began under the dialog.
    ASSERT_TRUE(WaitUntil([&] { return !beats(); }, 2));

    // Any other dialog leaves it calling, though Play can't be reached under it.
    Tap("ButtonStars");
    ASSERT_TRUE(WaitForDialog(DialogType::NotEnoughStars));
    EXPECT_FALSE(CanTap("ButtonPlay"));
    EXPECT_TRUE(WaitUntil(beats, 8));
    Tap("NotEnoughStars/Body/ButtonClose");
    ASSERT_TRUE(WaitForNoDialog());
    ASSERT_TRUE(WaitUntil([&] { return !beats(); }, 2));

    Tap("ButtonPlay");
    ASSERT_TRUE(WaitForDialog(DialogType::LevelStart));
    // A beat came within 8 s both times before, so 8 s at rest mean that this dialog holds it
    // back.
    EXPECT_FALSE(WaitUntil(beats, 8));
}

}  // namespace
}  // namespace lake
