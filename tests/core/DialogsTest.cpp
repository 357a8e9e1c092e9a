/*
 * Runs the dialog controller inside a started game: tests open dialogs, let game time pass and
 * then check what can be tapped, how dark the scene is, how dialogs are stacked and when they are
 * destroyed. The fixture registers bare templates for two dialog types before the game starts,
 * while info dialogs come from the game's own content. Many checks use a WaitUntil that is
 * expected to time out, which proves that something did not happen at any moment of the period
 * watched.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/scenes/SceneController.h"
#include "meta/hub/MenuBoard.h"
#include "platform/base/Diagnostics.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "support/GameTest.h"

namespace lake {
namespace {

// What makes this type slide is the "Bottom" show type that SetUp gives its template; the type
// itself only serves as a carrier.
constexpr DialogType kSliding = DialogType::MoreGames;
constexpr int kSomeText = 2001;

class DialogsTest : public GameTest {
protected:
    // Templates have to be registered before Start, so that they are in place whenever the game
    // looks for them.
    void SetUp() override {
        AddPlainDialog(kSliding, "Bottom");
        AddPlainDialog(DialogType::Tutorial, "Immediate");
        Start(ProfileAtLevel(2));
    }

    // The path and the dialogType attribute both come from NameOf(type), so the template found for
    // a type also declares that type.
    void AddPlainDialog(DialogType type, std::string_view showType) {
        AddContent(
            fmt::format("templates/Prefabs/Dialogs/{}.xml", NameOf(type)),
            fmt::format(R"(<Node size="800 600"><Canvas/><Group/><Dialog dialogType="{}" showType="{}"/></Node>)",
                        NameOf(type), showType));
    }

    // An inactive fade node counts as no dimming, whatever alpha it was left with.
    static float Dimming() {
        const Group& fade = *Dialogs().DialogFadeCg;
        return fade.GetNode().IsActive() ? fade.Alpha : 0;
    }
};

// The HUD and the dialog are started with no frame between them, so the HUD's arrival runs while
// the dialog is already blocking. After three seconds that arrival must not have made the button
// tappable again.
TEST_F(DialogsTest, TheMenuStaysOutOfReachUnderADialogThatOpenedAsTheHudCameIn) {
    Menu()->ShowHud();
    Dialogs().StartInfoDialog(kSomeText);
    Wait(3);
    EXPECT_FALSE(CanTap("ButtonStars"));
    Tap("Info/Body/ButtonClose");
    EXPECT_TRUE(WaitUntil([] { return CanTap("ButtonStars"); }));
}

TEST_F(DialogsTest, AButtonUnderTheDimmingShowsNoTouch) {
    Dialogs().StartInfoDialog(kSomeText);
    ASSERT_TRUE(WaitForDialog(DialogType::Info));
    const Node& stars = *Menu()->GetNode().FindDescendant("ButtonStars");
    // The tap goes to the button's position through the game's input, so whatever lies on top gets
    // it first.
    Game().Tap(stars.Position());
    EXPECT_FALSE(WaitUntil([&] { return stars.Scale() != Vec2(1); }, 0.5));
}

// Both ways of blocking leave nothing drawn over the button, so it still receives the press and
// shows it, unlike a button under the dimming.
TEST_F(DialogsTest, ABlockedButtonThatNoDialogCoversShowsThePressButNeverClicks) {
    const std::vector<std::pair<std::string, std::function<void()>>> blocks{
        {"by the board", [] { SceneBoard()->SetLayersBlocked(true); }},
        {"by a dialog that closed keeping them so",
         [this] {
             Dialog& dialog = *Dialogs().StartDialog(kSliding);
             Wait(1);
             dialog.Hide(kHideKeepingBoardBlocked);
             ASSERT_TRUE(WaitForNoDialog());
         }},
    };
    for (const auto& [how, block] : blocks) {
        SCOPED_TRACE(how);
        // A fresh start for each case keeps the first block from leaking into the second.
        Start(ProfileAtLevel(2));
        Button& stars = *Menu()->GetNode().FindDescendant("ButtonStars")->Get<Button>();
        int clicks = 0;
        stars.OnClick(stars, [&clicks] { ++clicks; });
        block();
        Game().Tap(stars.GetNode().Position());
        EXPECT_TRUE(WaitUntil([&] { return stars.GetNode().Scale() != Vec2(1); }, 0.5));
        // The extra second gives a late click time to arrive before the count is read.
        Wait(1);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(DialogsTest, AnInfoDialogOpensOverTheDimmedSceneAndCloses) {
    Dialogs().StartInfoDialog(kSomeText);
    // Right after opening, the close button is not yet tappable; the dialog must first finish
    // coming in.
    EXPECT_FALSE(CanTap("Info/Body/ButtonClose"));
    ASSERT_TRUE(WaitForDialog(DialogType::Info));
    Wait(0.3);
    // The comparison is exact, so the fade has to land on its target and not merely come near it.
    EXPECT_EQ(Dimming(), 0.7f);
    EXPECT_EQ(TextOf("LabelInfo"), GameText(kSomeText));

    Tap("ButtonClose");
    ASSERT_TRUE(WaitForNoDialog());
    Wait(0.6);
    EXPECT_EQ(Dimming(), 0);
}

// The top edge starts on the screen's lower edge and the bottom edge ends there, so the dialog
// rises by exactly its own height.
TEST_F(DialogsTest, ABottomDialogSlidesFromBelowTheScreenOntoItsEdge) {
    const Node& node = Dialogs().StartDialog(kSliding, 0)->GetNode();
    EXPECT_EQ(node.WorldBounds().max.y, Screen::Bounds().min.y);
    ASSERT_TRUE(WaitForDialog(kSliding));
    EXPECT_EQ(node.WorldBounds().min.y, Screen::Bounds().min.y);
}

TEST_F(DialogsTest, EachLiesAboveTheOthersAndATutorialAboveAll) {
    std::vector<int> orders;
    for (const DialogType type : {kSliding, kSliding, DialogType::Tutorial, kSliding}) {
        orders.push_back(Dialogs().CreateDialog(type)->GetCanvas().Order);
    }
    // Ordinary dialogs go up in steps of two: 100, 102, 104. The tutorial gets the next step plus
    // 500, 104 + 500 = 604, but takes no place in the row, so the dialog after it still gets 104.
    EXPECT_THAT(orders, testing::ElementsAre(100, 102, 604, 104));
    EXPECT_EQ(Dialogs().GetDialogByType(kSliding)->GetCanvas().Order, 100);
}

// Both Hide calls arrive while the dialog is still opening, and each asks for a delay of one
// second. The entrance must not switch the group to interactive in the meantime, and the two
// requests must end in a single close.
TEST_F(DialogsTest, OneHiddenTwiceOnItsWayInNeverAnswersAndClosesOnce) {
    for (const DialogType type : {kSliding, DialogType::Info}) {
        const Ref<Dialog> dialog = Dialogs().StartDialog(type);
        int closes = 0;
        dialog->OnCloseCompleteAction.Add(Main(), [&] { ++closes; });
        Wait(0.1);
        dialog->Hide({.delay = 1});
        dialog->Hide({.delay = 1});
        // The Ref turns empty once the dialog is destroyed, which happens during this wait, so it
        // is tested before each access.
        EXPECT_FALSE(WaitUntil([&] { return dialog && dialog->GetNode().Get<Group>()->Interactive; }, 3));
        EXPECT_FALSE(dialog);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(DialogsTest, ADialogThatFollowsAnotherKeepsTheDimming) {
    Dialog& first = *Dialogs().StartDialog(kSliding);
    first.OnCloseCompleteAction.Add(Main(), [] { Dialogs().StartInfoDialog(kSomeText); });
    // The first dialog's dimming must be complete before the watch below begins, or its own
    // fade-in would count as a dip.
    Wait(1);
    first.Hide();
    EXPECT_FALSE(WaitUntil([] { return Dimming() < 0.7f; }, 3));
}

// With NeedDestroy off, hiding only deactivates the node; the controller keeps the dialog in its
// list and still reports an active one. An explicit removal with the flag back on then ends it
// within one frame: callback run, Ref empty, dimming gone.
TEST_F(DialogsTest, ARetainedDialogStaysListedUntilItIsRemoved) {
    const Ref<Dialog> dialog = Dialogs().StartDialog(kSliding);
    dialog->NeedDestroy = false;
    Wait(1);
    dialog->Hide();
    Wait(1);
    EXPECT_FALSE(dialog->GetNode().IsActive());
    EXPECT_TRUE(Dialogs().IsHaveActiveDialog());

    bool removed = false;
    dialog->NeedDestroy = true;
    Dialogs().RemoveDialog(*dialog, {Main(), [&] { removed = true; }}, true);
    Game().RunFrame();
    EXPECT_TRUE(removed);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Dimming(), 0);
}

// A type without a template gives null, leaves the scene undimmed and raises exactly one assert.
TEST_F(DialogsTest, AMissingTemplateAssertsAndChangesNothing) {
    EXPECT_EQ(Dialogs().StartDialog(DialogType::None), nullptr);
    Wait(1);
    EXPECT_EQ(Dimming(), 0);
    EXPECT_THAT(TakeProblems().asserts, testing::ElementsAre("DialogsController: Dialog prefab not found!"));
}

TEST_F(DialogsTest, LoadingTheSceneAgainLeavesNoDialogBehind) {
    Dialogs().StartDialog(kSliding);
    Scenes().StartLoadScene("Game", true);
    ASSERT_TRUE(WaitUntil([] { return Scenes().IsUnfadeScene; }));
    EXPECT_EQ(Dialogs().CountDialogs(), 0);
    // The order is back at 100, so the numbering starts over with the new scene and does not go on
    // from the old dialog.
    EXPECT_EQ(Dialogs().CreateDialog(kSliding)->GetCanvas().Order, 100);
}

}  // namespace

}  // namespace lake
