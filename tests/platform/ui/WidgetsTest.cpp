/*
 * Pushes touch, wheel and key events through the input queue and checks which widget answered and
 * how. Show restarts the engine on a page built from the given markup, so it comes first, and each
 * further call drops the widgets of the one before. Send and Tap run frames, so the events have
 * been handled by the time a test looks. Clicks gather in one string that Show does not clear,
 * which lets a loop over cases check it once at the end. Points are measured from the middle of
 * the screen, with y upward.
 */
#include "platform/desktop/services/DesktopDevice.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Layout.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

using Kind = InputEvent::Kind;

class WidgetsTest : public EngineTest {
protected:
    /// Every button writes its name into `Clicks`.
    void Show(const std::string& widgets) {
        StartEngine({{"templates/Page.xml", "<Node>" + widgets + "</Node>"}});
        for (Button* button : Instantiate("Page", Scene())->GetAllInChildren<Button>()) {
            button->OnClick(*button, [this, button] { Clicks += button->GetNode().Name; });
        }
        RunFrames(1);
    }

    template <class T>
    static T& Widget(std::string_view name) {
        // The name must be in the scene and its node must carry a T, since neither pointer is
        // checked.
        return *Scene().FindDescendant(name)->Get<T>();
    }

    static void Send(InputEvent event) {
        Input::Get().Push(std::move(event));
        // One frame for each event keeps a press, its moves and its release apart in time, unlike
        // in Tap.
        RunFrames(1);
    }

    /// Both events arrive within one frame, as they may from a touchpad.
    static void Tap(Vec2 point) {
        Input::Get().Push({.kind = Kind::TouchDown, .position = point});
        Input::Get().Push({.kind = Kind::TouchUp, .position = point});
        RunFrames(2);
    }

    std::string Clicks;
};

TEST_F(WidgetsTest, ATapGoesToTheTopmostWidgetThatIsThereToTakeIt) {
    // Canvas and Group inside the button's tag become components of A's own node, which is why the
    // group is later found under the name A.
    Show(R"(<Button name="A" size="100"><Canvas layer="DialogLayer"/><Group/></Button>
            <Button name="B" size="200"/>
            <Mask name="Window" size="300 20"><Button name="C" size="300"/></Mask>)");
    // A reaches 50 from the middle, B 100 and C 150, but the mask leaves C only 10 up and down.
    // A's canvas layer lifts it over its later siblings, so (0, 0) goes to A, (80, 0) to C and
    // (80, 50), outside the mask, to B.
    Tap({0, 0});
    Tap({80, 0});
    Tap({80, 50});
    // A group that is not interactive still stops the tap, so this one clicks nothing. Once the
    // group no longer blocks taps, the same point reaches C, which makes ACBC.
    Widget<Group>("A").Interactive = false;
    Tap({0, 0});
    Widget<Group>("A").BlocksTaps = false;
    Tap({0, 0});
    EXPECT_EQ(Clicks, "ACBC");
}

TEST_F(WidgetsTest, ABareNodeOverAButtonLetsTheTapThroughAndStillHandsItToWhatItHolds) {
    Show(R"(<Button name="A" size="100"/>
            <Node name="Cover" size="400"><Button name="B" pos="150 0" size="50"/></Node>)");
    Tap({0, 0});
    Tap({150, 0});
    // Only Cover lies under this point, so no letter is added.
    Tap({0, 150});
    EXPECT_EQ(Clicks, "AB");
}

TEST_F(WidgetsTest, APressThatIsLostDoesNotClick) {
    // Each mishap falls between press and release: the button is destroyed, switched off, moved
    // until its left edge is at 450, or the engine loses focus for a moment.
    const std::vector<std::function<void()>> mishaps{
        [] { Widget<Button>("A").GetNode().Destroy(); },
        [] { Widget<Button>("A").SetInteractive(false); },
        [] { Widget<Button>("A").GetNode().SetLocalX(500); },
        [] {
            Engine::Get().SetFocus(false);
            Engine::Get().SetFocus(true);
        },
    };
    for (const auto& mishap : mishaps) {
        Show(R"(<Button name="A" size="100"/>)");
        Send({.kind = Kind::TouchDown});
        mishap();
        RunFrames(1);
        Send({.kind = Kind::TouchUp});
    }
    EXPECT_EQ(Clicks, "");
}

TEST_F(WidgetsTest, APressThatAWidgetDidNotTakeNeverClicksEvenIfItAnswersByTheRelease) {
    const std::vector<std::function<void(bool)>> refusals{
        [](bool refuses) { Widget<Button>("A").SetInteractive(!refuses); },
        [](bool refuses) { Widget<Group>("A").Interactive = !refuses; },
    };
    for (const auto& refuse : refusals) {
        Show(R"(<Button name="A" size="100"><Group/></Button>)");
        refuse(true);
        Send({.kind = Kind::TouchDown});
        // By the release the widget is willing again, so only the refused press can keep the click
        // from happening.
        refuse(false);
        Send({.kind = Kind::TouchUp});
    }
    EXPECT_EQ(Clicks, "");
}

TEST_F(WidgetsTest, AListScrollsUnderADragCoastsAndStaysInRange) {
    Show(R"(<ScrollView name="List" size="400 400"><Mask/>
              <Column name="Content" anchor="top" pivot="top" size="400 0" spacing="20" padding="10" fitContent="true">
                <Button name="A" size="400 300"/><Node size="400 900" active="false"/><Button name="B" size="400 2000"/>
              </Column></ScrollView>)");
    auto& list = Widget<ScrollView>("List");
    // 10 padding + 300 + 20 spacing + 2000 + 10 padding = 2340. The inactive node adds neither its
    // height nor a second spacing.
    EXPECT_EQ(list.Content().Size().y, 2340);
    // The list's top edge is at 200, so A's centre is at 200 - 10 - 150 = 40.
    EXPECT_EQ(Widget<Button>("A").GetNode().Position().y, 40);

    Send({.kind = Kind::TouchDown});
    for (int step = 1; step <= 4; ++step) Send({.kind = Kind::TouchMove, .position = Vec2(0, 25 * step)});
    // The content follows the finger one to one: 40 + 4 * 25 = 140.
    EXPECT_EQ(Widget<Button>("A").GetNode().Position().y, 140);
    Send({.kind = Kind::TouchUp, .position = {0, 100}});
    // After the release the list coasts on its own, more than 260 further in these two seconds.
    // The press began on A, yet the drag keeps it from clicking.
    RunFrames(120);
    EXPECT_GT(Widget<Button>("A").GetNode().Position().y, 400);
    EXPECT_EQ(Clicks, "");

    Send({.kind = Kind::Wheel, .wheel = 100});
    EXPECT_EQ(list.VerticalPosition(), 1);
    // Positions run from 1 at the top to 0 at the bottom, and -3 is held at 0. The content then
    // ends at -200, and the padding puts B's lower edge at -190.
    list.SetVerticalPosition(-3);
    EXPECT_EQ(Widget<Button>("B").GetNode().WorldBounds().min.y, -190);
}

TEST_F(WidgetsTest, AFieldTakesTextOnlyWhileItIsEditedAndAToggleFlips) {
    Show(R"(<InputField name="Field" size="400 100" characterLimit="4"><Text name="Label" anchor="fill"/></InputField>
            <Toggle name="Tick" pos="0 300" size="100"><Node name="Checkmark"/></Toggle>)");
    Send({.kind = Kind::Text, .text = "no"});
    Tap({0, 0});
    // The line break is dropped and the limit of 4 counts characters, not bytes, so "aЖ湖あ" goes in
    // and x does not. Backspace then removes one whole character.
    Send({.kind = Kind::Text, .text = "a\nЖ湖あx"});
    Send({.kind = Kind::KeyDown, .key = Key::Backspace});
    // Tapping the toggle also ends the edit, so the text that follows goes nowhere.
    Tap({0, 300});
    Send({.kind = Kind::Text, .text = "no"});
    EXPECT_EQ(Widget<InputField>("Field").GetText(), "aЖ湖");
    EXPECT_TRUE(Widget<Toggle>("Tick").IsOn());
}

TEST_F(WidgetsTest, AReadOnlyFieldTakesNoTypingAndShowsItsTextSelectedForCopying) {
    Show(R"(<InputField name="Field" size="400 100" text="ab12" readOnly="true" selection="Selection" caret="Caret">
              <Node name="Selection"/><Text name="Label" anchor="fill" align="Left"><Node name="Caret"/></Text>
            </InputField>)");
    // The cast throws unless the engine was started with the quiet services, as the fixture does.
    auto& clipboard = dynamic_cast<QuietClipboard&>(*Engine::GetServices().clipboard);
    const Node& selection = *Scene().FindDescendant("Selection");
    Send({.kind = Kind::KeyDown, .key = Key::Copy});
    EXPECT_EQ(clipboard.Copied, "") << "before it is edited";
    EXPECT_FALSE(selection.IsActive());

    // Even a read-only field can be tapped into editing. That selects its whole text, which Copy
    // takes, while typing and Backspace change nothing.
    Tap({0, 0});
    Send({.kind = Kind::Text, .text = "x"});
    Send({.kind = Kind::KeyDown, .key = Key::Backspace});
    Send({.kind = Kind::KeyDown, .key = Key::Copy});
    EXPECT_EQ(clipboard.Copied, "ab12");
    EXPECT_EQ(Widget<InputField>("Field").GetText(), "ab12");
    EXPECT_TRUE(selection.IsActive());
    EXPECT_FALSE(Scene().FindDescendant("Caret")->IsActive());
    const Rect label = Scene().FindDescendant("Label")->WorldBounds();
    EXPECT_NEAR(selection.WorldBounds().min.x, label.min.x - 6, 1) << "over the text, from its start";
    EXPECT_LT(selection.WorldBounds().max.x, label.max.x);

    Send({.kind = Kind::KeyDown, .key = Key::Return});
    EXPECT_FALSE(selection.IsActive());
}

TEST_F(WidgetsTest, AFieldSwitchedOffWhileEditedHandsOnWhatWasTypedUnlessItIsDestroyed) {
    // Deactivating the page or disabling the field ends the edit and reports its text exactly
    // once; destroying the page reports nothing.
    const std::vector<std::pair<std::function<void(Node&)>, std::vector<std::string>>> cases{
        {[](Node& page) { page.SetActive(false); }, {"ab"}},
        {[](Node& page) { page.FindDescendant("Field")->Get<InputField>()->SetEnabled(false); }, {"ab"}},
        {[](Node& page) { page.DestroyImmediately(); }, {}},
    };
    for (const auto& [switchOff, heard] : cases) {
        Show(R"(<Node name="Inner"><InputField name="Field" size="400 100"><Text name="Label" anchor="fill"/>
                </InputField></Node>)");
        auto& field = Widget<InputField>("Field");
        std::vector<std::string> ended;
        field.EditEnded.Add(field, [&ended](const std::string& text) { ended.push_back(text); });
        Tap({0, 0});
        Send({.kind = Kind::Text, .text = "ab"});
        switchOff(*Scene().FindDescendant("Inner"));
        RunFrames(1);
        EXPECT_EQ(ended, heard);
        // After the destroying case there is no Inner node and `field` refers to a dead component,
        // so it may be used only inside this branch.
        if (Node* inner = Scene().FindDescendant("Inner")) {
            inner->SetActive(true);
            // Coming back does not resume the edit, so the letter is not taken.
            Send({.kind = Kind::Text, .text = "c"});
            EXPECT_EQ(field.GetText(), "ab");
        }
    }
}

}  // namespace
}  // namespace lake
