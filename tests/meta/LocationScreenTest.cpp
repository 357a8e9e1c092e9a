/*
 * Checks the map page, where each location has a row with a picture, a lock or a view button, and
 * the preview that replays how a finished location was built. The fixture starts a player at a
 * chosen location and opens the page by its tab, and the tests look up parts of a row by the
 * location's number.
 */
#include "meta/building/BuildObjectManager.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"

namespace lake {
namespace {

class LocationScreenTest : public GameTest {
protected:
    void OpenMapAt(int location) {
        UserSaveData profile = ProfileAtLevel(15);
        profile.currentLocationId = location;
        Start(profile);
        Tap("TabMap");
        Wait(1);
    }
    // Rows share the names of their parts, so the row is found first and the part inside it. Both
    // must exist, as the results are dereferenced without a check.
    static Node& PartOf(int location, const std::string& name) {
        const Node& page = Carousel()->GetScreenByType(TypeScreen::LOCATION)->Root();
        return *page.FindDescendant("location_" + std::to_string(location))->FindDescendant(name);
    }
    static const Image& PictureOf(int location) { return *PartOf(location, "Picture").Get<Image>(); }
};

TEST_F(LocationScreenTest, ShowsFinishedPresentAndLockedLocations) {
    OpenMapAt(3);
    EXPECT_EQ(PictureOf(2).GetSprite()->name, "map/location_02_complete");
    EXPECT_TRUE(PartOf(2, "ButtonView").IsActive());

    EXPECT_EQ(PictureOf(3).GetSprite()->name, "map/location_03_found");
    EXPECT_FALSE(PictureOf(3).Grey);
    EXPECT_FALSE(PartOf(3, "ButtonView").IsActive());
    EXPECT_EQ(TextOf("location_3/ProgressBar/Label"), Main().BuildObjectsManager->ProgressText());

    EXPECT_TRUE(PictureOf(4).Grey);
    EXPECT_TRUE(PartOf(4, "Lock").IsActive());
    EXPECT_FALSE(PartOf(8, "ComingSoonLabel").IsActive());

    // The row for 8 is there in both starts, but its label comes up only for a player at the last
    // location.
    OpenMapAt(User::MaxCountLocation);
    EXPECT_TRUE(PartOf(8, "ComingSoonLabel").IsActive());
}

TEST_F(LocationScreenTest, APreviewLeavesTheMenuAndTheProfileAsTheyWere) {
    OpenMapAt(2);
    Game().Drag({0, -400}, {0, 400}, 0.5f);
    Wait(1);
    // Replaying location 1 must neither swap the manager of the present location nor leave flags
    // for built objects in the profile, so both are noted for comparison.
    const Ref<BuildObjectManager> present = Main().BuildObjectsManager;
    const std::size_t flags = Profile().GetFlags().size();

    // Stopped in the middle, and then left to run to its end.
    for (const double seconds : {1.0, 20.0}) {
        Tap("location_1/ButtonView");
        Wait(seconds);
        EXPECT_FALSE(CanTap("TabHome"));
        EXPECT_FALSE(Carousel()->Enable());
        Tap("StopButton");
        Wait(5);
        EXPECT_TRUE(Carousel()->Enable());
        EXPECT_EQ(Menu()->ViewBuildRoot().ChildCount(), 0);
    }
    EXPECT_TRUE(Main().BuildObjectsManager == present);
    EXPECT_EQ(Profile().GetFlags().size(), flags);
    EXPECT_FALSE(Menu()->AfterFinalBuildAction);
}

TEST_F(LocationScreenTest, APreviewIsNeverLeftWithoutItsStopButton) {
    OpenMapAt(2);
    Game().Drag({0, -400}, {0, 400}, 0.5f);
    Wait(1);
    Tap("location_1/ButtonView");
    // As when a level's last reward lands.
    Carousel()->SetEnable(true);
    // 800 to the left would turn the page if the strip took it, and the stop button could then no
    // longer be tapped.
    Game().Drag({400, 0}, {-400, 0}, 0.3f);
    Wait(1);
    EXPECT_TRUE(CanTap("StopButton"));

    Carousel()->OpenStoreScreen();
    Wait(1);
    EXPECT_TRUE(CanTap("TabHome"));
    EXPECT_TRUE(Carousel()->Enable());
}

TEST_F(LocationScreenTest, AnUprightDragScrollsTheListAndASidewaysOneTurnsThePage) {
    OpenMapAt(3);
    const float rowY = PartOf(3, "Frame").Position().y;
    Game().Drag({0, 300}, {-120, -300}, 0.5f);
    Wait(2);
    // The finger goes 600 down and only 120 left, so the row has to follow by more than 400 while
    // the page stays.
    EXPECT_LT(PartOf(3, "Frame").Position().y, rowY - 400);
    EXPECT_EQ(Carousel()->CurrentScreen(), TypeScreen::LOCATION);

    const float scrolledY = PartOf(3, "Frame").Position().y;
    Game().Drag({400, 0}, {-400, 120}, 0.5f);
    Wait(1);
    EXPECT_NEAR(PartOf(3, "Frame").Position().y, scrolledY, 10);
    EXPECT_EQ(Carousel()->CurrentScreen(), TypeScreen::OPTIONS);
}

}  // namespace
}  // namespace lake
