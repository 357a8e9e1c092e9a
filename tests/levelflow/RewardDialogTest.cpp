/*
 * Opens a tournament chest in the reward dialog with five, four and no rewards, and follows it
 * from the first tap until the menu answers again. It checks that taps before the prompt do
 * nothing, that chest and icons are drawn above the open dialogs, and that one tap takes the
 * rewards and closes both dialogs.
 */
#include "levelflow/end/RewardDialog.h"
#include "live/tournament/TournamentRewardIcon.h"
#include "meta/hub/MenuBoard.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/WidgetWalk.h"
#include "support/GameTest.h"

namespace lake {
namespace {

using RewardDialogTest = GameTest;

TEST_F(RewardDialogTest, AChestIsTakenByTheFirstTapAfterItsPromptAndClosesBothDialogs) {
    // A small chest of the test's own, with the clip and trigger for opening and one particle
    // system whose sorting can be checked.
    AddContent("templates/Chest.xml", R"(<Node name="Chest"><Animator file="chest"/>
                                         <ParticleSystem name="Sparks" sprites="fx/spark"/></Node>)");
    AddContent("animators/chest.xml", R"(<Animator><Clip name="shut"/><Clip name="open" length="0.5"/>
                                         <Trigger name="open" to="open"/></Animator>)");
    Start(ProfileAtLevel(20));

    for (const std::size_t count : {5U, 4U, 0U}) {
        SCOPED_TRACE(count);
        int timesTaken = 0;
        Dialog& opener = *Dialogs().StartDialog(DialogType::ComingSoon);
        const Ref<RewardDialog> dialog = Dialogs().CreateDialog<RewardDialog>(DialogType::Reward);
        // Read before the dialog is shown, as the orders expected below are offsets from this
        // value.
        const int overDialogs = Dialogs().GetMaxDialogOrder();
        Node& chest = *Instantiate("Chest", opener.GetNode());
        dialog->InitForTournament(chest, opener, std::vector(count, TournamentRewardedData{._count = 100}),
                                  {*Menu(), [&] { ++timesTaken; }});
        dialog->Show();

        while (TextOf("TapToContinue").empty() && timesTaken == 0) Game().Tap({});
        // The taps above were made while the prompt was hidden. Had one of them taken the chest,
        // the loop would have ended and this check would fail.
        EXPECT_EQ(timesTaken, 0);
        const std::vector<TournamentRewardIcon*> icons = dialog->GetNode().GetAllInChildren<TournamentRewardIcon>();
        EXPECT_EQ(icons.size(), count);

        // Over every dialog: the chest's particles, the chest, then each icon over the one before.
        const Sorting chestSorting = WidgetStateOf(chest).sorting;
        EXPECT_EQ(chestSorting, (Sorting{SortingLayer::DialogLayer, overDialogs + 100}));
        EXPECT_EQ(chest.GetInChildren<ParticleSystem>()->OwnSorting,
                  (Sorting{SortingLayer::DialogLayer, overDialogs + 50}));
        // With five icons the orders run from 101 to 105 above the dialogs, just over the chest at
        // 100.
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(WidgetStateOf(icons[i]->GetNode()).sorting,
                      (Sorting{SortingLayer::DialogLayer, chestSorting.order + static_cast<int>(i) + 1}));
        }

        const Node& prompt = *dialog->GetNode().FindDescendant("TapToContinue");
        for (const float scale : {1.06f, 1.f, 1.06f, 1.f}) {
            EXPECT_TRUE(WaitUntil([&] { return prompt.Scale().x == scale; }, 1.5)) << "the prompt beats in place";
            Wait(0.5);
        }
        Game().Tap({});
        // The second tap comes while the dialog is already closing, and must not take the rewards
        // again.
        Game().Tap({});
        EXPECT_EQ(timesTaken, 1);
        ASSERT_TRUE(WaitForNoDialog());
        Wait(4);
        EXPECT_EQ(SceneBoard()->DialogLayer().GetInChildren<TournamentRewardIcon>(), nullptr);
        EXPECT_TRUE(CanTap("ButtonPlay"));
    }
}

}  // namespace
}  // namespace lake
