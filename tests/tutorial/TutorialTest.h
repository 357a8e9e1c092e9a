/*
 * Runs one tutorial at a time in a live game and checks the screen at each step. PlayThrough waits
 * for the tutorial to begin, then for every step waits until its dialog reports the step complete,
 * checks what is in view, and lets an AutoPlayer make the move that leads on. The checks read the
 * current step, so they have to come before that move.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "board/BoardTest.h"
#include "drive/AutoPlayer.h"
#include "platform/scene/Node.h"
#include "platform/ui/layout/WidgetWalk.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDialog.h"
#include "tutorial/TutorialDialogEditorInfo.h"
#include "tutorial/TutorialPanel.h"

namespace lake {

/// A player who still has chosen tutorials before them.
class TutorialTest : public BoardTest {
protected:
    /// For the next start.
    void Forget(std::string_view flag) {
        std::erase_if(Player.flags, [flag](const Flags& held) { return held.flagName == flag; });
    }

    // Playing() gives null while no dialog is up, so it is tested before the step is asked for.
    [[nodiscard]] bool WaitForStep() const {
        return WaitUntil([] { return TutorialDialog::Playing() && TutorialDialog::Playing()->IsStepCompleted(); });
    }

    /// Plays the tutorial that is about to open, and checks that each step shows what it talks about.
    void PlayThrough(std::string_view name) const {
        ASSERT_TRUE(WaitUntil([name] { return Tutorials()->IsPlaying(name); })) << GameState().ToText();
        // Read once, while the tutorial still plays: the last move is expected to end it.
        for (int step = Tutorials()->GetTutorialInfo()->GetStepCount(); step > 0; --step) {
            ASSERT_TRUE(WaitForStep()) << "a step was passed over";
            Wait(2);
            ExpectStepIsInView();
            AutoPlayer(Game()).Step();
        }
        EXPECT_FALSE(Tutorials()->IsPlaying(name));
        EXPECT_TRUE(Profile().IsHaveFlag(TutorialFlag(name)));
    }

private:
    static void ExpectStepIsInView() {
        const StepInfo& step = *Tutorials()->CurrentStep();
        SCOPED_TRACE(step.TextId);
        for (const VisibleText& text : VisibleTexts()) EXPECT_TRUE(text.fits) << text.text;

        std::vector<Ref<Node>> objects{Tutorials()->ObjectForInteraction};
        if (step.NeedSkipByClick) objects = Tutorials()->GetObjectForFocus();
        // Only a step skipped by a click that names no object for focus may have an empty list.
        // Any other step skipped by a click must find something, and the rest hold exactly one
        // entry.
        EXPECT_EQ(objects.empty(), step.NeedSkipByClick && step.ObjectForFocus.empty());
        for (const Ref<Node>& object : objects) {
            EXPECT_TRUE(object->WorldBounds().Intersection(TutorialDialog::Playing()->Panel().Bounds()).IsEmpty());
            const Node* drawn = object->FindDescendant("Trough");
            EXPECT_EQ(WidgetStateOf(drawn ? *drawn : *object).sorting.layer, SortingLayer::DialogLayer);
        }
    }
};

}  // namespace lake
