/*
 * Checks how building tasks are paid for, saved, shown and replayed. Builder makes the profile
 * that a test starts with, Build taps through to a task, and OfferedTasks reads from the screen
 * which rows can be tapped. A restart in the middle of a sequence shows what was already saved at
 * that point. The last test leaves the dialogs out and works through the locations' own task
 * lists.
 */
#include "meta/MenuTest.h"
#include "meta/building/BuildObject.h"
#include "platform/scene/Node.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using BuildingTest = MenuTest;

/// The objects whose rows can be tapped now.
std::vector<std::string> OfferedTasks() {
    std::vector<std::string> names;
    for (const ReachableButton& button : ReachableButtons("Card/ButtonBuild")) {
        // The path ends in row, Card and ButtonBuild, so the row is the third part from the end.
        // From "sign_task" the name "sign" remains.
        const std::string_view row = *(SplitWords(button.path, "/").end() - 3);
        names.emplace_back(row.substr(0, row.rfind("_task")));
    }
    return names;
}

TEST_F(BuildingTest, ATaskIsPaidOnceAndBuiltAfterItsDialogIsGone) {
    Start(Builder(3, 1, "territory hotel"));
    Build("flowerbeds");
    EXPECT_EQ(Profile().Stars(), 2);
    // Paying hides the offers at once, so a second tap can't buy anything while the dialog goes
    // away.
    EXPECT_THAT(OfferedTasks(), IsEmpty());

    ASSERT_TRUE(WaitForNoDialog());
    ASSERT_TRUE(WaitForMenu());
    Wait(1);
    EXPECT_EQ(TextOf("LabelStarsCount"), "2");
    EXPECT_EQ(TextOf("ButtonBuildProgress/Label"), "3/10");
    EXPECT_EQ(SavedProfile().lastBuildObject, "1_flowerbeds");
    // Both saved fields are notes for the next opening of the dialog, which plays out the finished
    // row and brings in these two.
    EXPECT_THAT(SavedProfile().newObjectsForBuild, UnorderedElementsAre("1_bench", "1_swing"));

    // The finished row is played out and the new ones in, after a restart too, and only once.
    Restart();
    Tap("Root/ButtonBuild");
    ASSERT_TRUE(WaitForDialog(DialogType::Building));
    EXPECT_THAT(OfferedTasks(), IsEmpty());
    Wait(2.5);
    // "sign" and "fountain" were open before; "bench" and "swing" follow them once the animation
    // is over. Clearing the two saved fields keeps it from playing again.
    EXPECT_THAT(OfferedTasks(), ElementsAre("sign", "fountain", "bench", "swing"));
    EXPECT_EQ(SavedProfile().lastBuildObject, "");
    EXPECT_THAT(SavedProfile().newObjectsForBuild, IsEmpty());
}

TEST_F(BuildingTest, ATaskThatWasPaidForStandsAfterTheGameIsClosedUnderTheFlyingStars) {
    Start(Builder(1));
    Build("territory");
    // Short enough that the stars are still flying. The payment and the finished task must both be
    // saved by then.
    Wait(0.2);
    Restart();
    EXPECT_EQ(Profile().Stars(), 0);
    Tap("Root/ButtonBuild");
    ASSERT_TRUE(WaitForDialog(DialogType::Building));
    EXPECT_THAT(OfferedTasks(), ElementsAre("hotel"));
}

TEST_F(BuildingTest, NewTasksOpenEvenWhenTheFinishedRowWasPlayedOutInAnEarlierRun) {
    UserSaveData profile = Builder(0, 1, "territory");
    // There is a new task but no lastBuildObject, as when a run ended between playing out the old
    // row and bringing in the new one.
    profile.newObjectsForBuild = {"1_hotel"};
    Start(profile);
    Tap("Root/ButtonBuild");
    Wait(2);
    EXPECT_THAT(OfferedTasks(), ElementsAre("hotel"));
}

TEST_F(BuildingTest, TooFewStarsChargeNothingAndThePromptGivesBackWhatLiesUnderIt) {
    AddLocation(1, {3});
    Start(Builder(2));
    Build("a");
    Tap("NotEnoughStars/Body/ButtonClose");
    Wait(1);
    EXPECT_EQ(Profile().Stars(), 2);
    EXPECT_THAT(OfferedTasks(), ElementsAre("a"));
    // The building dialog is still open under the prompt, so closing the prompt must not free the
    // carousel yet.
    EXPECT_FALSE(Carousel()->Enable());

    Tap("Building/Body/ButtonClose");
    Tap("ButtonStars");
    Tap("NotEnoughStars/Body/ButtonClose");
    EXPECT_TRUE(WaitForMenu());
}

TEST_F(BuildingTest, TheBadgeCountsTheTasksThatTheStarsPayForInOrder) {
    AddLocation(1, {6, 5, 4});
    Start(Builder(0));
    // 10 stars pay for two of the tasks, 5 for one, 3 for none as the cheapest costs 4, and 15 are
    // exactly 6 + 5 + 4.
    for (const auto& [stars, badge] : {std::pair{10, "2"}, {5, "1"}, {3, ""}, {15, "3"}}) {
        Profile().IncStarsCount(stars - Profile().Stars(), true);
        Menu()->SetBuildButtonVisual();
        Wait(0.3);
        EXPECT_EQ(TextOf("Marker/Count"), badge) << stars;
    }
}

TEST_F(BuildingTest, EveryLocationCanBeBuiltToItsEndAndReplayed) {
    Start(Builder(0));
    int stars = 0;
    for (int id = 1; id <= User::MaxCountLocation; ++id) {
        SCOPED_TRACE(id);
        BuildObjectManager* location = BuildObjectManager::Load(id, Menu()->ViewBuildRoot(), true);
        ASSERT_TRUE(location);
        // The list is fetched again after each task, because finishing one may open others. The
        // loop ends when nothing is left to offer.
        for (auto tasks = location->GetActiveQuests(true); !tasks.empty(); tasks = location->GetActiveQuests(true)) {
            EXPECT_LE(tasks.size(), 5) << "more rows than the dialog has room for";
            // The number of finished objects is also the index of the next one to build, which
            // holds only if tasks open in the order of BuildObjects.
            EXPECT_EQ(tasks.front(), location->BuildObjects().at(location->GetActiveBuildingCount()).Get())
                << "the replay would show an object before one that it needs";
            tasks.front()->IsActive = true;
            stars += tasks.front()->StarsToUnlock();
            location->CheckNeedUnlockNextQuest(true);
        }
        EXPECT_EQ(location->GetActiveBuildingCount(), location->BuildingCount());

        Menu()->ViewBuildRoot().SetActive(true);
        location->SetBuildingHideState();
        location->StartLocationCompleteBuildAction(true);
        // Lets the replay run to its end before the location is destroyed and the next one loaded.
        Wait(10);
        location->GetNode().DestroyImmediately();
    }
    // The sum of the prices of all locations; a changed price or an added task changes it.
    EXPECT_EQ(stars, 240);
    EXPECT_FALSE(Menu()->AfterFinalBuildAction);
}

}  // namespace
}  // namespace lake
