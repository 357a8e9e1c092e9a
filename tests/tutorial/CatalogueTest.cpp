/*
 * Checks how tutorials are looked up in the catalogue, that their texts fit the panel in seven
 * languages, and how far the panel moves to uncover an object. The first two need a started game
 * for its profile and dialogs, while the last is plain geometry.
 */
#include <array>

#include "platform/base/Diagnostics.h"
#include "tutorial/TutorialTest.h"

namespace lake {
namespace {

using testing::ElementsAre;

using CatalogueTest = TutorialTest;

TEST_F(CatalogueTest, ATutorialIsFoundEitherByNameOnceOrByItsLevelAlways) {
    Start(Player);
    TutorialDialogEditorInfo catalogue(ParseJson(R"({"tutorials": [
        {"name": "second", "levelId": 5, "number": 2}, {"name": "first", "levelId": 5, "number": 1},
        {"name": "named", "levelId": 5, "searchByNameOnly": true},
        {"name": "board", "levelId": 5, "nameBoard": "GameBoard", "slip": 1}]})")
                                           .root);
    // A key the catalogue doesn't know is reported, but the tutorial that holds it does no harm to
    // the others.
    EXPECT_THAT(TakeProblems().asserts, ElementsAre(testing::HasSubstr("slip")));

    Profile().SetFlag("tutorial_first");
    const auto isNamed = [](const char* name) { return testing::Field(&TutorialInfo::Name, name); };
    // The level's lookup ignores the flag just set and sorts by number. It leaves out "named",
    // which is for lookups by name only, and "board", which belongs to the other board.
    EXPECT_THAT(catalogue.GetTutorialInfos(NameBoard::MenuBoard, 5), ElementsAre(isNamed("first"), isNamed("second")));
    EXPECT_FALSE(catalogue.GetTutorialByName("second"));
    EXPECT_FALSE(catalogue.GetTutorialByName("Named"));
    EXPECT_TRUE(catalogue.GetTutorialByName("named"));
    Profile().SetFlag("tutorial_named");
    EXPECT_FALSE(catalogue.GetTutorialByName("named"));

    // The reference is used after another tutorial has been made, so CreateTutorial must not move
    // the ones already there.
    const TutorialInfo& made = catalogue.CreateTutorial();
    EXPECT_EQ(catalogue.CreateTutorial().Name, "Tutorial_2");
    catalogue.RemoveTutorial(made);
    catalogue.SortingTutors();
    EXPECT_EQ(catalogue.TutorialInfos().front().Name, "Tutorial_2");
}

TEST_F(CatalogueTest, TheTestProfileHasEveryTutorialBehindItAndEveryTextFitsThePanel) {
    for (const char* language : {"en", "de", "es", "fr", "ja", "pt", "ru"}) {
        Options.language = language;
        Start(Player);
        Dialogs().StartTutorialDialogAfterBuild({55}, {});
        ASSERT_TRUE(WaitForStep());
        auto& panel = *Dialogs().DialogLayer->GetInChildren<TutorialPanel>();
        for (const TutorialInfo& info : Main().TutorialDlgData().TutorialInfos()) {
            // Lesson tests forget single flags of this profile, so a tutorial missing from it
            // could open uninvited in the middle of them.
            EXPECT_TRUE(Profile().IsHaveFlag(info.ToString())) << info.Name;
            for (const StepInfo& step : info.TutorialStepInfos()) {
                // A step without a text leaves the previous one on the panel.
                if (step.TextId > 0) panel.ShowText(step.TextId, 0, {});
                for (const VisibleText& text : VisibleTexts()) EXPECT_TRUE(text.fits) << text.text;
            }
        }
    }
}

TEST(TutorialPanelTest, ItTakesTheShortestWayOffWhatItCovers) {
    const Rect room{{-540, -960}, {540, 960}};
    const Rect panel{{-500, -600}, {500, -200}};
    const auto shiftFor = [&](float bottom, float top) {
        const std::array objects{Rect{{0, bottom}, {100, top}}};
        return ShiftToUncover(panel, objects, room);
    };
    EXPECT_EQ(shiftFor(0, 200), 0);
    // Going down puts the panel's top 12 below the object: -250 - 12 + 200 = -62. Going up would
    // take -50 + 12 + 600 = 562.
    EXPECT_EQ(shiftFor(-250, -50), -62);
    // Upwards it is -500 + 12 + 600 = 112; downwards the shift of -512 is longer and would also
    // leave the room.
    EXPECT_EQ(shiftFor(-700, -500), 112);
    // Too tall to leave room anywhere: the edge of the screen at which less of it is covered.
    EXPECT_EQ(shiftFor(-900, 700), 1160);
}

}  // namespace
}  // namespace lake
