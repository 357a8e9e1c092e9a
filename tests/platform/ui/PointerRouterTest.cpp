/*
 * The router's answer to which widget lies under a point is held against a slow walk of the whole
 * tree, at each point of a grid. A test builds a page from markup with a newly started engine,
 * changes the tree, and compares both at once and after a frame, so the router can't lean on the
 * next frame to catch up. Other comparisons run inside the hooks of a branch that is going away,
 * and after a press that rebuilds the page. Witness keeps its results in static members, which
 * have to be cleared before each use.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/WidgetWalk.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

/// The plain answer: a walk over every active node from the root that keeps the last, among those of the highest
/// sorting, whose clip and rectangle hold the point and that has a running handler.
Node* WidgetByWalk(Vec2 point) {
    // One running handler is enough: a node whose button is disabled still counts if a tap blocker
    // beside it runs.
    const auto hasRunningHandler = [](const Node& node) {
        for (const auto& component : node.Components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            if (handler && handler->IsRunning()) return true;
        }
        return false;
    };
    Node* topmost = nullptr;
    Sorting highest;
    WalkWidgets(World::Get().Root(), [&](Node& node, const WidgetState& state) {
        if (!state.blocksTaps) return false;
        // The first match is taken whatever its sorting, since the initial value of highest means
        // nothing yet. After that >= lets a later node win over an earlier one of equal sorting,
        // so a child beats its parent and a later sibling an earlier one; with > the earlier would
        // stay on top.
        if ((!topmost || state.sorting >= highest) && state.clip.Contains(point) && node.Contains(point) &&
            hasRunningHandler(node)) {
            topmost = &node;
            highest = state.sorting;
        }
        return true;
    });
    return topmost;
}

std::string NameOf(const Node* node) {
    return node ? node->Path() : "nothing";
}

/// The first points of a grid over the middle of the screen, edges of the trees below included, where the two answers
/// differ; and the widgets that the walk found, so that a tree that lets nothing be hit can't pass unnoticed.
struct Comparison {
    std::vector<std::string> differences;
    std::set<const Node*> found;
};

Comparison CompareWithWalk() {
    // This gives 33 by 33 points. A button of size 300 in the middle has its sides at -150 and
    // 150, both multiples of 25, so points fall exactly on edges and the answers must agree there
    // too.
    constexpr float kReach = 400;
    constexpr float kStep = 25;
    constexpr std::size_t kShown = 4;
    Comparison comparison;
    for (float y = -kReach; y <= kReach; y += kStep) {
        for (float x = -kReach; x <= kReach; x += kStep) {
            const Node* walked = WidgetByWalk({x, y});
            const Node* listed = PointerRouter::WidgetAt({x, y});
            // Null goes in as well when the walk finds nothing, so empty space counts as one of
            // the found.
            comparison.found.insert(walked);
            // Nodes are compared by address, as two may bear the same name. The limit only
            // shortens the report: the loop goes on, so found still covers the whole grid.
            if (listed != walked && comparison.differences.size() < kShown) {
                comparison.differences.push_back(
                    fmt::format("at {} {}: {} in place of {}", x, y, NameOf(listed), NameOf(walked)));
            }
        }
    }
    return comparison;
}

/// Compares the answers while the scene switches it off or destroys it, when the handlers below that haven't heard
/// it yet still read as running.
class Witness final : public Component {
public:
    // Static, because the components that fill them are switched off or destroyed in the process,
    // while the test reads the results afterwards.
    static inline std::vector<std::string> Differences;
    static inline int Comparisons = 0;

private:
    void OnDisable() override { Compare(); }
    void OnDestroy() override { Compare(); }
    static void Compare() {
        const Comparison comparison = CompareWithWalk();
        Differences.insert(Differences.end(), comparison.differences.begin(), comparison.differences.end());
        // Counted even without a difference, so that hooks that never ran can be told from hooks
        // that found the answers equal.
        ++Comparisons;
    }
};

/// On a press, makes a crowd of new handlers over the point and destroys the pressed node's neighbours at once.
class Upheaval final : public PointerHandler {
    // This runs while the press is still being handled, so the set of handlers shrinks and grows
    // under the router. The new buttons are 100 to 139 wide, all in the middle of the page, and
    // the last one made lies on top. The pressed node needs a parent and is itself spared.
    void OnPointerDown(const PointerEvent&) override {
        Node& page = *GetNode().Parent();
        for (Node* neighbour : page.Children()) {
            if (neighbour != &GetNode()) neighbour->DestroyImmediately();
        }
        for (int i = 0; i < 40; ++i) {
            Node& made = page.AddChild(fmt::format("Made{}", i));
            made.SetSize(Vec2(100.f + static_cast<float>(i)));
            made.Add<Button>();
        }
    }
};

class PointerRouterTest : public EngineTest {
protected:
    // Each call starts the engine anew, so a Node& taken before it must not be used after it. The
    // two test components have to be registered for the markup to name them.
    void Show(const std::string& widgets) {
        ComponentRegistry components;
        components.Add<Witness>("Witness");
        components.Add<Upheaval>("Upheaval");
        StartEngine({{"templates/Page.xml", "<Node name=\"Page\">" + widgets + "</Node>"}}, components);
        Instantiate("Page", Scene());
        RunFrames(1);
    }

    // The result is dereferenced unchecked, so the node must exist; where it may be gone, tests
    // call FindDescendant and look for null.
    static Node& Find(std::string_view name) { return *Scene().FindDescendant(name); }

    // With the default, one widget and some empty space will do, or two widgets that cover the
    // grid.
    static void ExpectSameAsWalk(const std::string& when, std::size_t leastFound = 2) {
        const Comparison comparison = CompareWithWalk();
        EXPECT_THAT(comparison.differences, testing::IsEmpty()) << when;
        EXPECT_GE(comparison.found.size(), leastFound) << when;
    }
};

TEST_F(PointerRouterTest, TheWidgetUnderThePointerIsTheOneThatAWalkOfTheWholeTreeFinds) {
    // Each tree is a case of its own, shown on a fresh page. Some hold awkward shapes: Flat has a
    // scale of 0 and so no area, and Both carries three handlers on one node, which must still
    // count as one widget. Edge reaches out of its clipping parent: Parted spans x from -300 to
    // -200 and Edge from -250 to -150, so only the strip between -250 and -200 is left to it.
    const std::vector<std::pair<std::string, std::string>> trees{
        {"sortings", R"(<Button name="Low" size="300"><Canvas layer="Background" order="9"/></Button>
            <Button name="High" pos="50 50" size="200"><Canvas layer="DialogLayer" order="-5"/>
              <Button name="Lower" size="400"><Canvas layer="CardLayer" order="100"/></Button>
              <Button name="Inside" pos="-60 0" size="100"/></Button>
            <Button name="Same" pos="-50 -50" size="200"><Canvas layer="DialogLayer" order="-5"/></Button>
            <Button name="Ignored" pos="100 -100" size="300"><Canvas layer="Overlay" overrideSorting="false"/></Button>
            <Button name="OffCanvas" pos="-100 100" size="300"><Canvas layer="Overlay" enabled="false"/></Button>)"},
        {"groups that let taps through", R"(<Button name="Under" size="600"/>
            <Button name="Ghost" size="300"><Group blocksTaps="false"/><Button name="GhostChild" pos="100 0" size="50"/>
              <Node name="Deep"><Button name="GhostGrandchild" pos="-100 0" size="50"/></Node></Button>
            <Button name="Solid" pos="0 200" size="200"><Group blocksTaps="false" enabled="false"/></Button>
            <Button name="Asleep" pos="0 -200" size="200"><Group interactive="false"/></Button>)"},
        {"masks that clip", R"(<Button name="Back" size="800"/>
            <Mask name="Window" size="200 100"><Button name="Clipped" size="400"/>
              <Node name="Free"><Canvas layer="Default"/><Button name="Unclipped" pos="0 150" size="100"/></Node>
              <Mask name="Inner" pos="100 0" size="200"><Button name="Twice" size="300"/></Mask></Mask>
            <Mask name="Off" pos="0 -250" size="50" enabled="false"><Button name="Whole" size="150"/></Mask>
            <Node name="Parted" pos="-250 250" size="100"><Mask/><Button name="Edge" pos="50 50" size="100"/></Node>)"},
        {"inactive branches", R"(<Button name="Floor" size="800"/>
            <Node name="Off" active="false"><Button name="Hidden" size="300"/></Node>
            <Button name="Sleeping" pos="200 0" size="200" active="false"/>
            <Button name="Disabled" pos="-200 0" size="200" enabled="false"/>
            <Button name="HalfOff" pos="0 200" size="200" enabled="false"><TapBlocker/></Button>
            <Node name="On"><Node name="Off2" active="false"><Button name="Deeper" pos="0 -200" size="200"/></Node>
              <Button name="Awake" pos="0 -300" size="100"/></Node>)"},
        {"equal sortings in different branches", R"(<Node name="First"><Canvas layer="InterfaceLayer" order="3"/>
              <Node name="Far"><Node name="Farther"><Button name="DeepEarly" size="300"/></Node></Node></Node>
            <Node name="Second"><Canvas layer="InterfaceLayer" order="3"/><Button name="ShallowLate" pos="100 0" size="300"/>
              <Button name="LaterStill" pos="-100 100" size="200"/></Node>
            <Button name="Lowest" size="700"/>
            <Node name="Third"><Canvas layer="InterfaceLayer" order="3"/></Node>)"},
        {"nested handlers", R"(<Button name="Outer" size="400"><Button name="Bigger" size="600"/>
              <Button name="Smaller" size="100"><Button name="Smallest" pos="25 25" size="50"/></Button></Button>
            <Button name="Sibling" pos="150 150" size="200"/>
            <Button name="Both" pos="-200 -200" size="150"><TapBlocker/><TapBlocker/></Button>)"},
        {"turned, scaled and stretched", R"(<Button name="Turned" size="300 50" angle="45"/>
            <Button name="Scaled" pos="200 -200" size="100" scale="2 0.5"/>
            <Button name="Flat" pos="-200 200" size="100" scale="0"/>
            <Node name="Frame" pos="-200 -200" size="200"><Button name="Stretched" anchor="fill" size="-50 -50"/>
              <Button name="Cornered" anchor="top-right" size="60"/></Node>)"},
    };
    for (const auto& [name, widgets] : trees) {
        Show(widgets);
        ExpectSameAsWalk(name, 3);
    }
}

TEST_F(PointerRouterTest, TheWidgetStaysTheWalksAsTheTreeChangesUnderIt) {
    // A spans x from -200 to 100 and B from -100 to 200, on the same layer, so between -100 and
    // 100 only their places in the tree decide. Veil has no handler until one of the changes adds
    // it.
    const std::string widgets = R"(<Button name="Base" size="800"/>
        <Node name="Left"><Canvas layer="InterfaceLayer"/><Button name="A" pos="-50 0" size="300"><TapBlocker/></Button>
          <Node name="Shelf"/></Node>
        <Node name="Right"><Canvas layer="InterfaceLayer"/><Button name="B" pos="50 0" size="300"/>
          <Button name="C" pos="0 100" size="200"/></Node>
        <Node name="Veil" pos="0 -200" size="400"><Group/></Node>)";
    // The changes look nodes up by name when they run, as the nodes don't exist until Show has
    // built the page.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a disabled button beside a tap blocker", [] { Find("A").Get<Button>()->SetEnabled(false); }},
        {"a destruction that waits for the frame's end", [] { Find("Right").Destroy(); }},
        {"a branch switched off", [] { Find("Right").SetActive(false); }},
        {"a branch switched off and on",
         [] {
             // No frame runs between the two calls, so the handlers have left and come back by the
             // time of the first comparison.
             Find("Right").SetActive(false);
             Find("Right").SetActive(true);
         }},
        {"a sorting that changes", [] { Find("Left").Get<Canvas>()->SortAt(SortingLayer::Overlay, 0); }},
        {"a group that stops blocking taps", [] { Find("Right").Add<Group>().BlocksTaps = false; }},
        {"a branch that moves below another", [] { Find("Right").SetParent(Find("Shelf")); }},
        {"siblings that swap", [] { Find("Right").SetSiblingIndex(0); }},
        {"a handler added", [] { Find("Veil").Add<Button>(); }},
        {"a node destroyed at once", [] { Find("B").DestroyImmediately(); }},
    };
    for (const auto& [name, change] : changes) {
        // Built again for each change, so that none sees the effects of the one before.
        Show(widgets);
        change();
        ExpectSameAsWalk(name);
        RunFrames(1);
        ExpectSameAsWalk(name + ", a frame later");
    }
}

TEST_F(PointerRouterTest, HooksThatAskWhileABranchIsSwitchedOffOrDestroyedGetTheWalksAnswer) {
    // Two nodes of the branch carry a Witness, hence the two comparisons expected at least. B has
    // none, and Base stays outside the branch to be found once the rest is gone.
    const std::string widgets = R"(<Button name="Base" size="800"/>
        <Node name="Outer"><Node name="Branch"><Witness/><Button name="A" size="300"><Witness/></Button>
          <Button name="B" pos="100 100" size="300"/></Node></Node>)";
    const std::vector<std::pair<std::string, std::function<void()>>> endings{
        {"the branch switched off", [] { Find("Branch").SetActive(false); }},
        {"the branch's parent switched off", [] { Find("Outer").SetActive(false); }},
        {"the branch destroyed at once", [] { Find("Branch").DestroyImmediately(); }},
        {"the branch destroyed at the frame's end",
         [] {
             // Destroy alone only asks for the end, so a frame has to run for it to come.
             Find("Branch").Destroy();
             RunFrames(1);
         }},
    };
    for (const auto& [name, end] : endings) {
        Show(widgets);
        // Cleared after Show, not before: starting the next engine may end the last world, and its
        // remaining witnesses would add to the results.
        Witness::Differences.clear();
        Witness::Comparisons = 0;
        end();
        EXPECT_GE(Witness::Comparisons, 2) << name;
        EXPECT_THAT(Witness::Differences, testing::IsEmpty()) << name;
    }
}

TEST_F(PointerRouterTest, HandlersMadeAndFreedInAnyOrderAreFoundWhileTheyLive) {
    std::string row;
    // The middles run from -375 to 350 in steps of 25, each on a column of the grid. At 20 wide
    // the buttons don't touch, so each is hit on its own column and all thirty must be found.
    for (int i = 0; i < 30; ++i)
        row += fmt::format(R"(<Button name="B{}" pos="{} 0" size="20 300"/>)", i, i * 25 - 375);
    Show(row);
    ExpectSameAsWalk("a row", 30);
    for (int i = 0; i < 30; i += 3) Find(fmt::format("B{}", i)).DestroyImmediately();
    ExpectSameAsWalk("a third destroyed");
    RunFrames(1);
    for (int i = 29; i > 0; i -= 2) {
        // Of the fifteen odd numbers, 3, 9, 15, 21 and 27 went in the first round and give null
        // here. The other ten are half of the twenty left, taken from the end backwards.
        if (Node* left = Scene().FindDescendant(fmt::format("B{}", i))) left->Destroy();
    }
    RunFrames(1);
    ExpectSameAsWalk("half of the rest destroyed and freed");

    // A new engine starts on a fresh world: nothing of the last one may linger among its handlers.
    Show(R"(<Button name="Alone" pos="100 0" size="200"/>)");
    ExpectSameAsWalk("a second world");
}

TEST_F(PointerRouterTest, APressThatMakesAndDestroysHandlersLeavesTheReleaseTheWalksAnswer) {
    // Later begins at x 50, so in the middle Pressed is on top, with Neighbour beneath it.
    Show(R"(<Button name="Neighbour" size="500"/><Button name="Pressed" size="300"><Upheaval/></Button>
            <Button name="Later" pos="200 0" size="300"/>)");
    bool clicked = false;
    Find("Pressed").Get<Button>()->OnClick(Find("Pressed"), [&] { clicked = true; });
    Input::Get().Push({.kind = InputEvent::Kind::TouchDown});
    RunFrames(1);
    EXPECT_EQ(Scene().FindDescendant("Neighbour"), nullptr);
    ExpectSameAsWalk("after the press");
    // The last of the forty siblings wins, and at 139 wide it covers the middle.
    EXPECT_EQ(NameOf(PointerRouter::WidgetAt({0, 0})), "Page/Made39");
    Input::Get().Push({.kind = InputEvent::Kind::TouchUp});
    RunFrames(1);
    // The release meets a button other than the one pressed, so no click comes of it, though
    // Pressed is still alive.
    EXPECT_FALSE(clicked);
    ExpectSameAsWalk("after the release");
}

}  // namespace
}  // namespace lake
