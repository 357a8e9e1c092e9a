/*
 * Drives the strip of menu pages with raw touches, timed drags and tab taps, and judges it by the
 * x of a page's node, which is 0 when that page is in place. The fixture starts a new game on the
 * main page. Checks during a gesture read positions straight after a touch, while checks of the
 * outcome first give the strip time to settle.
 */
#include <fmt/format.h>

#include "meta/MenuTest.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/ScrollView.h"

namespace lake {
namespace {

using enum InputEvent::Kind;
using enum TypeScreen;

class CarouselTest : public MenuTest {
protected:
    void SetUp() override { Start(Builder(0)); }

    static float PageX(TypeScreen page) { return Carousel()->GetScreenByType(page)->GetNode().Position().x; }
    static Node& Location() { return *Main().BuildObjectsManager->GetNode().Parent(); }

    // Play belongs to the main page, so whether it can be tapped shows that input agrees with the
    // page in view.
    void ExpectAtRestOn(TypeScreen page) const {
        Wait(0.6);
        EXPECT_EQ(Carousel()->CurrentScreen(), page);
        EXPECT_FLOAT_EQ(PageX(page), 0);
        EXPECT_EQ(CanTap("Root/ButtonPlay"), page == MAIN_MENU);
    }
};

TEST_F(CarouselTest, ASwipeTurnsThePageWhenItIsLongOrQuick) {
    struct Case {
        float way;
        float seconds;
        TypeScreen page;
    };
    // A negative way goes left. 430 in 1 s is too short and too slow, in 0.2 s (2150 a second) it
    // is quick enough, and 600 turns the page even at 300 a second. 50 in 0.02 s is quicker still,
    // yet it turns nothing, as it does not pass the drag threshold.
    const Case cases[] = {
        {-430, 1, MAIN_MENU},   {-430, 0.2f, LOCATION}, {-600, 2, LOCATION},
        {-900, 0.2f, LOCATION}, {120, 0.05f, STORE},    {50, 0.02f, MAIN_MENU},
    };
    for (const auto& [way, seconds, page] : cases) {
        SCOPED_TRACE(fmt::format("{} in {} s", way, seconds));
        Carousel()->JumpToMenuScreen();
        Game().Drag({-way / 2, 0}, {way / 2, 0}, seconds);
        ExpectAtRestOn(page);
    }
}

TEST_F(CarouselTest, TheStripAndTheLocationFollowTheFingerFromTheThresholdToTheFirstPage) {
    Game().Touch(TouchDown, 0, {-500, 0});
    Game().Touch(TouchMove, 0, {-450, 0});
    EXPECT_FLOAT_EQ(PageX(MAIN_MENU), 0);
    // 50 units are still no drag. The 51st starts it, and the strip then catches up the whole way
    // from the touch, not just the part past the threshold.
    Game().Touch(TouchMove, 0, {-449, 0});
    EXPECT_FLOAT_EQ(PageX(MAIN_MENU), 51);
    EXPECT_FLOAT_EQ(Location().Position().x, 51);
    Game().Touch(TouchMove, 0, {900, 0});
    EXPECT_FLOAT_EQ(PageX(STORE), 0);
}

TEST_F(CarouselTest, TheStripNeverStaysBetweenTwoPages) {
    // Released over the tab bar.
    Game().Drag({400, 0}, {-400, -900}, 1);
    ExpectAtRestOn(LOCATION);

    // Cut off by a dialog, say.
    Carousel()->JumpToMenuScreen();
    Game().Touch(TouchDown, 0, {0, 0});
    Game().Touch(TouchMove, 0, {300, 0});
    // The finger lifts only after the strip is disabled, so it must find its way back to a page
    // without acting on that touch up.
    Carousel()->SetEnable(false);
    Game().Touch(TouchUp, 0, {300, 0});
    ExpectAtRestOn(MAIN_MENU);
}

TEST_F(CarouselTest, ATabsSwitchIgnoresOtherTabsAndSwipesUntilItHasEnded) {
    Tap("TabOptions");
    EXPECT_EQ(Game().TryTap("TabStore"), "");
    Game().Drag({-300, 0}, {300, 0}, 0.1f);
    ExpectAtRestOn(OPTIONS);

    Tap("TabHome");
    Tap("ButtonBuyCoins");
    ExpectAtRestOn(STORE);
    EXPECT_EQ(TextOf("TabStore/LabelName"), "Store");
}

TEST_F(CarouselTest, ADragOnAListGoesToTheListOrTheStripByTheWayItStarts) {
    Tap("TabMap");
    ExpectAtRestOn(LOCATION);
    auto& list = *Carousel()->GetScreenByType(LOCATION)->GetNode().GetInChildren<ScrollView>();

    Game().Touch(TouchDown, 0, {-300, 300});
    // 10 across and 100 down gives the touch to the list, which keeps it through the 690 across
    // that follow.
    Game().Touch(TouchMove, 0, {-290, 200});
    Game().Touch(TouchMove, 0, {400, -300});
    EXPECT_FLOAT_EQ(PageX(LOCATION), 0);
    EXPECT_GT(list.VerticalPosition(), 0);
    Game().Touch(TouchUp, 0, {400, -300});

    list.SetVerticalPosition(0);
    Game().Drag({-400, 300}, {400, 0}, 1);
    ExpectAtRestOn(MAIN_MENU);
    EXPECT_FLOAT_EQ(list.VerticalPosition(), 0);
}

TEST_F(CarouselTest, ALevelStartedFromAnotherPageLiesOverTheLocationAndHoldsTheStripStill) {
    Tap("TabOptions");
    Wait(0.6);
    Profile().CurrentLevelXml = 1;
    Menu()->StartGameMode(true);
    for (const double seconds : {0., 2.}) {
        Wait(seconds);
        Carousel()->SetEnable(true);
        EXPECT_FALSE(Carousel()->Enable());
    }
    EXPECT_EQ(ScreenName(), "level");
    EXPECT_EQ(Location().Position(), Vec2(0));
}

TEST_F(CarouselTest, APinchZoomsOneFingerPansWithinThePictureAndLiftingPutsAllBack) {
    Game().Touch(TouchDown, 0, {-50, 0});
    Game().Touch(TouchDown, 1, {50, 0});
    Game().Touch(TouchMove, 1, {590, 0});
    EXPECT_FLOAT_EQ(Location().Scale().x, 1.5f);

    Game().Touch(TouchUp, 1, {590, 0});
    // The remaining finger moves 500 right and 700 down, but the location stops at 270 and 480 to
    // keep its edges out of view.
    Game().Touch(TouchMove, 0, {450, -700});
    EXPECT_EQ(Location().Position(), Vec2(270, -480));
    EXPECT_FALSE(Carousel()->Enable());

    Game().Touch(TouchUp, 0, {450, -700});
    ExpectAtRestOn(MAIN_MENU);
    EXPECT_EQ(Location().Scale(), Vec2(1));
    EXPECT_EQ(Location().Position(), Vec2(0));
    EXPECT_TRUE(Carousel()->Enable());
}

TEST_F(CarouselTest, NeitherAPinchNorASwipeReachesUnderADialog) {
    Tap("Root/ButtonBuild");
    ASSERT_TRUE(WaitForDialog(DialogType::Building));
    Game().Touch(TouchDown, 0, {-50, 700});
    Game().Touch(TouchDown, 1, {50, 700});
    Game().Touch(TouchMove, 0, {-500, 700});
    EXPECT_EQ(Location().Scale(), Vec2(1));
    EXPECT_FLOAT_EQ(PageX(MAIN_MENU), 0);
}

TEST_F(CarouselTest, APagesHeaderClearsANotchFromWhereItFirstStood) {
    Node& header = *Carousel()->GetScreenByType(OPTIONS)->GetNode().FindDescendant("Header");
    const float y = header.Position().y;
    // The changes add up to 60, 100 and 0. The header is compared with its first place each time,
    // so a shift added on top of the previous one would fail at the second step.
    for (const float deeper : {60.f, 40.f, -100.f}) {
        World::Get().SafeArea.max.y -= deeper;
        Game().RunFrame();
        EXPECT_FLOAT_EQ(header.Position().y, y - Main().SafeAreaHudShift()) << deeper;
    }
    EXPECT_EQ(Main().SafeAreaHudShift(), 0);
}

}  // namespace
}  // namespace lake
