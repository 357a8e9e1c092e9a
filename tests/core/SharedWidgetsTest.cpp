/*
 * Tests the small reusable interface components one at a time, each built from a few lines of XML
 * and placed above a running game's scene. The fixture registers that XML as a template, starts
 * the game and hands back the root's component; tests then call it, let time pass and read
 * positions, tints, scales or sprites. Where a component animates, the waits are a little longer
 * than the animation, so exact end values can be expected.
 */
#include "core/audio/SoundManager.h"
#include "core/ui/Clock.h"
#include "core/ui/MyTimer.h"
#include "core/ui/ProgressBar.h"
#include "core/ui/buttons/ColorChanger.h"
#include "core/ui/buttons/ToggleButton.h"
#include "core/ui/labels/CharItem.h"
#include "core/ui/labels/LabelAnimator.h"
#include "core/ui/loading/AsyncTemplateLoader.h"
#include "core/util/Utility.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"
#include "support/GameTest.h"

namespace lake {
namespace {

class SharedWidgetsTest : public GameTest {
protected:
    /// Starts the game with that template above all else, and gives the component on its root.
    template <class Widget>
    Widget& Show(std::string_view xml) {
        // The content comes first, then the start, and only then the instance, which needs both
        // the template and the running scene.
        AddContent("templates/Sample.xml", xml);
        Start(ProfileAtLevel(2));
        _sample = Instantiate("Sample", SceneBoard()->DialogLayer());
        return *_sample->Get<Widget>();
    }
    // Valid only after Show, and the name must exist, as the result is dereferenced without a
    // check.
    [[nodiscard]] Node& Part(std::string_view name) const { return *_sample->FindDescendant(name); }

private:
    Ref<Node> _sample;
};

TEST_F(SharedWidgetsTest, AColorChangerDarkensGreysAndRestoresItsTree) {
    auto& changer = Show<ColorChanger>(R"(<ColorChanger name="Sample">
        <Text name="Label" color="#ff0000"/>
        <Image name="Prize" color="#ff000000"><ColorChanger/></Image>
    </ColorChanger>)");
    const Text& label = *Part("Label").Get<Text>();
    const Image& prize = *Part("Prize").Get<Image>();

    changer.Fade(false, 0.5f);
    EXPECT_EQ(label.Tint, (Color{0.5f, 0, 0, 1}));
    // Prize has a changer of its own, so the parent's fade stops there until that changer is added
    // as a child; then it takes on the current fade at once.
    EXPECT_EQ(prize.Tint.r, 1);
    changer.AddChild(*Part("Prize").Get<ColorChanger>());
    // Darkening scales the three colour channels and leaves alpha alone, here at the 0 given in
    // the template.
    EXPECT_EQ(prize.Tint, (Color{0.5f, 0, 0, 0}));

    changer.Decolorize();
    EXPECT_TRUE(prize.Grey);
    // Pure red turns into its share of brightness, 0.299. It is computed from the original colour
    // and not from the darkened one, which would give half of that. The image is greyed by a flag,
    // the text through its tint.
    EXPECT_FLOAT_EQ(label.Tint.g, 0.299f);

    changer.MakeColor();
    // Both changes have to be undone separately: MakeColor takes back the grey, while this fade
    // restores the brightness over half a second.
    changer.Fade(true, 0, 0.5f);
    Wait(0.6);
    EXPECT_FALSE(prize.Grey);
    EXPECT_EQ(prize.Tint.r, 1);
    EXPECT_EQ(label.Tint, (Color{1, 0, 0, 1}));
}

TEST_F(SharedWidgetsTest, AnAnimatedLabelFitsItsBoxAndShowsItsCharactersInTurn) {
    auto& label =
        Show<LabelAnimator>(R"(<LabelAnimator name="Sample" size="400 100" textId="-1" curveStrength="40"/>)");
    label.StartAnimation(0.3f);
    const std::vector<CharItem*> items = label.GetNode().GetAllInChildren<CharItem>();
    // The label is split into one item per character of the text.
    ASSERT_EQ(items.size(), GameText(-1).size());
    // Each item carries the whole text with all but its own character transparent, so that
    // character stands exactly where the full label would lay it out.
    EXPECT_EQ(items[1]->Label().GetText(), "<color=#FFFFFF00>L</color>a<color=#FFFFFF00>ntern Lake</color>");
    EXPECT_LE(items[1]->GetSize().x, 400);

    Wait(0.5);
    // The items start one after another: halfway through, the first has begun to grow while the
    // last is still at zero scale.
    EXPECT_GT(items.front()->Label().GetNode().WorldScale().x, 0);
    EXPECT_EQ(items.back()->Label().GetNode().WorldScale().x, 0);
    Wait(1);
    for (const CharItem* item : items) EXPECT_LT(glm::length(item->Label().GetNode().Position()), 0.01f);
}

TEST_F(SharedWidgetsTest, ASwitchTellsOfTapsOnlyAndSpringsBackFromEach) {
    auto& toggle = Show<ToggleButton>(R"(<ToggleButton name="Sample" size="200 120" disableColor="#000000">
        <Button/><ButtonClickVisual/><Image name="Background"/><Node name="Checkmark" size="90 90"/>
    </ToggleButton>)");
    std::vector<bool> told;
    toggle.OnChange = {toggle, [&](bool value) { told.push_back(value); }};
    // Setting the value from code moves the checkmark without calling OnChange, so the list begins
    // with the first tap, which turns the switch off.
    toggle.SetValue(true);
    EXPECT_EQ(Part("Checkmark").LocalPosition().x, 45);

    for (int tap = 0; tap < 3; ++tap) Tap("Sample");
    // The last tap's squeeze is still under way here; half a second later the scale has to be back
    // at exactly 1, with no remainder from the three overlapping taps.
    EXPECT_LT(toggle.GetNode().Scale().x, 1);
    Wait(0.5);
    EXPECT_THAT(told, testing::ElementsAre(false, true, false));
    EXPECT_EQ(Part("Checkmark").LocalPosition().x, -45);
    EXPECT_EQ(Part("Background").Get<Image>()->Tint, kBlack);
    EXPECT_EQ(toggle.GetNode().Scale(), Vec2(1));
}

// Held is an interactive button inside a group that is not, while SwitchedOff is itself not
// interactive. In both cases the visual and the sound follow the touch, and only the click handler
// stays out.
TEST_F(SharedWidgetsTest, AButtonThatDoesNotAnswerStillDipsAndClicksUnderTheFinger) {
    Show<Group>(R"(<Group name="Sample">
        <Group name="SlidingIn" interactive="false">
            <Node name="Held" size="200 120"><Button/><ButtonClickVisual/></Node>
        </Group>
        <Node name="SwitchedOff" pos="0 -300" size="200 120"><Button interactive="false"/><ButtonClickVisual/></Node>
    </Group>)");
    const std::vector<AudioSource*> pool = Main().GetSoundManager().GetNode().GetAllInChildren<AudioSource>();
    const auto isClicking = [&] { return std::ranges::any_of(pool, &AudioSource::IsPlaying); };
    for (const char* name : {"Held", "SwitchedOff"}) {
        Node& button = Part(name);
        int clicks = 0;
        button.Get<Button>()->OnClick(button, [&] { ++clicks; });
        // Silence first, so that the sound heard below belongs to this tap and not to the start or
        // the previous button.
        ASSERT_TRUE(WaitUntil([&] { return !isClicking(); })) << name;

        Game().Tap(TapPointOf(button).value());
        EXPECT_TRUE(WaitUntil([&] { return button.Scale().x < 1; }, 0.1)) << name;
        EXPECT_TRUE(WaitUntil(isClicking, 0.3)) << name;
        Wait(0.5);
        EXPECT_EQ(button.Scale(), Vec2(1)) << name;
        EXPECT_EQ(clicks, 0) << name;
    }
}

TEST_F(SharedWidgetsTest, AButtonWhoseColoursAreDisabledKeepsItsFaceWhenPressedOrSwitchedOff) {
    auto& button = Show<Button>(R"(<Node name="Sample" size="200 120"><Image sprite="ui/button_green"/>
        <Button face="." pressedSprite="ui/button_green_pressed" disabledSprite="ui/button_disabled"/></Node>)");
    const auto face = [&] { return button.Face()->GetSprite()->name; };
    button.OnPointerDown({});
    EXPECT_EQ(face(), "ui/button_green_pressed");

    // The button is still pressed at this point, so disabling the colours has to put the normal
    // sprite back as well as prevent later changes.
    Utility::DisableOverDownColors(button);
    EXPECT_EQ(face(), "ui/button_green");
    button.SetInteractive(false);
    EXPECT_EQ(face(), "ui/button_green");
}

TEST_F(SharedWidgetsTest, TheSmallSettersKeepWhatTheyDoNotSet) {
    auto& label = Show<Text>(R"(<Text name="Sample" color="#ff8000"/>)");
    Utility::SetColorA(label, 0.25f);
    // The green channel 0x80 is 128 of 255 and must come through unchanged when only alpha is set.
    EXPECT_EQ(label.Tint, (Color{1, 128 / 255.f, 0, 0.25f}));

    Node& node = label.GetNode();
    Node& turned = node.Parent()->AddChild("Turned");
    turned.SetAngle(30);
    node.SetParent(turned);
    // The angle is set in world terms: under a parent turned by 30, a world angle of 100 leaves 70
    // as the local one.
    Utility::SetEulerAnglesZ(node, 100);
    EXPECT_NEAR(node.Angle(), 100, 1e-3);
    EXPECT_NEAR(node.LocalAngle(), 70, 1e-3);

    EXPECT_EQ(Utility::AddDelta({1, 2}, -0.5f), Vec2(0.5f, 1.5f));
    const std::vector<int> list{3, 1, 2};
    EXPECT_EQ(Utility::Clone(list), list);
}

TEST_F(SharedWidgetsTest, AProgressBarEndsOnTheLastValueAskedFor) {
    auto& bar = Show<ProgressBar>(R"(<ProgressBar name="Sample" type="HORIZONTAL_REVERS">
        <Image name="ProgressImage" pos="10 0" size="200 40"/>
    </ProgressBar>)");
    // This tween is overtaken at once by the direct setting of 1 x 0.5 = 0.5. The wait outlasts
    // the tween's second, so a tween that was not cancelled would leave 0.1 behind.
    bar.SetProgress(0.1f, {.needTween = true, .time = 1});
    bar.SetProgress(1, {.progressCoeff = 0.5f});
    Wait(1.1);
    EXPECT_EQ(bar.GetProgress(), 0.5f);
    // Half of the image's width of 200 is taken from its starting position: 10 - 100 = -90.
    EXPECT_EQ(Part("ProgressImage").LocalPosition().x, -90);
}

TEST_F(SharedWidgetsTest, AClockTurnsAQuarterASecondHoweverOftenItIsSwitchedOn) {
    auto& clock = Show<Clock>(R"(<Clock name="Sample"><Node name="Arrow"/></Clock>)");
    clock.SetEnable(true);
    Wait(0.5);
    // Switching on again must neither restart the clock nor add a second motion. Counted from the
    // first call, 2.4 seconds have passed, which is two whole quarter turns or 180 degrees; a
    // restart here would have left only one.
    clock.SetEnable(true);
    Wait(1.9);
    EXPECT_NEAR(Part("Arrow").Angle(), 180, 0.01);
    clock.SetEnable(false);
    Wait(1);
    EXPECT_EQ(Part("Arrow").Angle(), 0);
}

TEST_F(SharedWidgetsTest, ATimerEndsOnce) {
    Start(ProfileAtLevel(2));
    int ends = 0;
    MyTimer timer;
    timer.OnEndTimer = {Main(), [&] { ++ends; }};
    timer.SetCurrentTime(1.9);
    for (int frame = 0; frame < 200; ++frame) {
        timer.Update();
        // Frames count from zero, so the timer ends on the 114th update, which is 1.9 seconds at
        // sixty updates a second. The remaining 86 updates show that the callback does not run
        // again.
        ASSERT_EQ(ends, frame < 113 ? 0 : 1) << frame;
    }
}

TEST_F(SharedWidgetsTest, StreamedArtLivesOnlyNearTheScreenAndALateLoadIsDropped) {
    AddContent("templates/Old.xml", R"(<Image name="Old"/>)");
    AddContent("templates/New.xml", R"(<Image name="New"/>)");
    auto& loader =
        Show<AsyncTemplateLoader>(R"(<AsyncTemplateLoader name="Sample"><Node name="Art"/></AsyncTemplateLoader>)");
    Node& art = Part("Art");
    loader.Init(art, "Old");
    // The name changes before the first template has arrived, so the late Old must be dropped and
    // New be the only child. Grey is also set before the load and has to be applied to what
    // arrives.
    loader.UpdateTemplate("New");
    loader.Grey = true;
    Wait(0.5);
    ASSERT_EQ(art.ChildCount(), 1);
    EXPECT_TRUE(Part("New").Get<Image>()->Grey);

    // At a full screen height away the art is released; one unit less, on the other side, brings
    // it back.
    loader.GetNode().SetGlobalY(Screen::Size().y);
    Wait(0.5);
    EXPECT_EQ(art.ChildCount(), 0);
    loader.GetNode().SetGlobalY(1 - Screen::Size().y);
    Wait(0.5);
    EXPECT_EQ(art.ChildCount(), 1);
}

}  // namespace

}  // namespace lake
