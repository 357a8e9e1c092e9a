/*
 * Checks how a World runs its nodes and components: the order of hooks in a frame, changes made in
 * the middle of one, tree order, poses, scene loading and templates. Probe writes each hook it
 * hears to a string and can run a test's own code from some of them, so most tests set up probes,
 * run frames and compare what was heard. Within a frame come the first-frame pass, the updates,
 * tweens, the late pass and last the destruction of nodes marked for it. Many cases switch or
 * destroy something while such a pass is under way.
 */
#include <functional>
#include <map>

#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down what it hears.
class Probe final : public Component {
public:
    std::string Heard;
    std::function<void()> EachFrame;
    std::function<void()> AtFirstFrame;
    std::function<void()> WhenDestroyed;
    Ref<Node> Target;
    std::vector<Ref<Node>> Items;
    int Count = 0;
    int FixedSteps = 0;
    // Tells whether Target was already linked when OnCreate ran, which is what a component may
    // count on there.
    bool WasBoundWhenCreated = false;

private:
    void Bind(Bindings& bindings) override {
        // Leaving the attribute out is no fault, but a name that leads nowhere is reported.
        bindings.OptionalLink("target", Target);
        bindings.Link("items", Items);
        bindings.Value("count", Count);
        bindings.Value("disablesItself", _disablesItself);
    }
    void OnCreate() override {
        Heard += "create ";
        WasBoundWhenCreated = static_cast<bool>(Target);
        // Switched off this early, the probe hears neither enable nor disable, so its record stays
        // at "create ".
        if (_disablesItself) SetEnabled(false);
    }
    void OnEnable() override { Heard += "enable "; }
    void OnDisable() override { Heard += "disable "; }
    void OnFirstFrame() override {
        Heard += "first ";
        if (AtFirstFrame) AtFirstFrame();
    }
    void OnFixedStep() override { ++FixedSteps; }
    void OnFrame() override {
        Heard += "frame ";
        if (EachFrame) EachFrame();
    }
    void OnLateFrame() override { Heard += "late "; }
    void OnDestroy() override {
        Heard += "destroy ";
        if (WhenDestroyed) WhenDestroyed();
    }

    bool _disablesItself = false;
};

class SceneTest : public EngineTest {
protected:
    void Start(const std::map<std::string, std::string>& files = {}) {
        ComponentRegistry components;
        components.Add<Probe>("Probe");
        StartEngine(files, components);
    }
};

TEST_F(SceneTest, ComponentsHearTheirLifeInOrder) {
    Start({{"templates/A.xml",
            R"(<Node><Probe/><Node name="Target"/><Probe name="Shy" disablesItself="true"/></Node>)"}});
    // The file is A.xml: template names are found whatever their case.
    Probe& probe = *Instantiate<Probe>("a", Scene());
    EXPECT_TRUE(probe.WasBoundWhenCreated);
    EXPECT_EQ(probe.Heard, "create enable ");

    RunFrames(1);
    Scene().SetActive(false);
    RunFrames(1);
    // The scene is off and the probe has heard a disable, but its own switch is untouched, which
    // is why it runs again with the scene.
    EXPECT_TRUE(probe.IsEnabled());
    Scene().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(probe.GetNode().Find("Shy")->Get<Probe>()->Heard, "create ");

    const Ref<Probe> ref = probe;
    probe.GetNode().DestroyImmediately();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Scene().ChildCount(), 0);
    // Read from the destroyed probe itself, which refs already report as gone. The first frame
    // comes once, although the probe was enabled twice.
    EXPECT_EQ(probe.Heard, "create enable first frame late disable enable frame late disable destroy ");
}

TEST_F(SceneTest, AComponentHasItsFirstFrameOnceItRunsHoweverLateThatIs) {
    Start();
    Node& node = Scene().AddChild("Probes");
    Probe& earlier = node.Add<Probe>();
    earlier.SetEnabled(false);
    Probe& starter = node.Add<Probe>();
    Probe& later = node.Add<Probe>();
    later.SetEnabled(false);
    // It comes before the starter, whose pass has gone past it: the pass after the updates takes it up.
    starter.AtFirstFrame = [&] { earlier.SetEnabled(true); };
    RunFrames(3);
    // In the first of the three frames the updates were over when it had its first frame, so only
    // the late pass follows; the next two are ordinary.
    EXPECT_EQ(earlier.Heard, "create enable disable enable first late frame late frame late ");

    EXPECT_EQ(later.Heard, "create enable disable ");
    later.SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(later.Heard, "create enable disable enable first frame late ");
}

TEST_F(SceneTest, AComponentThatRunsAgainStepsInItsOwnPlace) {
    Start();
    std::string order;
    std::map<std::string, Probe*> probes;
    for (const std::string name : {"A", "B", "C", "D"}) {
        Probe& probe = Scene().AddChild(name).Add<Probe>();
        probe.EachFrame = [&order, name] { order += name; };
        probes[name] = &probe;
    }
    Probe& a = *probes["A"];
    Probe& b = *probes["B"];
    Probe& c = *probes["C"];
    Probe& d = *probes["D"];
    const auto framesGo = [&](int frames) {
        order.clear();
        RunFrames(frames);
        return order;
    };
    EXPECT_EQ(framesGo(1), "ABCD");

    // Switched off for a while, by its own switch or its node's, each comes back where it was.
    b.SetEnabled(false);
    d.GetNode().SetActive(false);
    EXPECT_EQ(framesGo(2), "ACAC");
    d.GetNode().SetActive(true);
    b.SetEnabled(true);
    EXPECT_EQ(framesGo(1), "ABCD");

    // Switched off and on again before the steps' next run, it stays in each of their lists once.
    b.SetEnabled(false);
    b.SetEnabled(true);
    b.Heard.clear();
    // The probe has already missed the fixed steps of the frames it sat out. The gap must now stay
    // the same; if it were listed twice, it would start to catch up.
    const int fixedStepsBehind = a.FixedSteps - b.FixedSteps;
    EXPECT_EQ(framesGo(3), "ABCDABCDABCD");
    EXPECT_EQ(b.Heard, "frame late frame late frame late ");
    EXPECT_EQ(a.FixedSteps - b.FixedSteps, fixedStepsBehind);

    // Switched by another's step: one that comes later in the walk runs in it, one that came earlier waits for the
    // next frame.
    b.SetEnabled(false);
    d.SetEnabled(false);
    EXPECT_EQ(framesGo(1), "AC");
    c.EachFrame = [&] {
        order += "C";
        b.SetEnabled(true);
        d.SetEnabled(true);
    };
    // The first step turns C on or off for the rest of the walk. Frame by frame: A turns C off and
    // nothing else runs; A turns C on, which wakes B too late and D in time; C is off again while
    // B and D run; then all four do.
    a.EachFrame = [&] {
        order += "A";
        c.SetEnabled(!c.IsEnabled());
    };
    EXPECT_EQ(framesGo(1), "A");
    EXPECT_EQ(framesGo(1), "ACD");
    EXPECT_EQ(framesGo(1), "ABD");
    EXPECT_EQ(framesGo(1), "ABCD");
}

TEST_F(SceneTest, TweensRunBetweenTheUpdatesAndDestructionComesLast) {
    Start();
    Probe& probe = Scene().AddChild("Probe").Add<Probe>();
    probe.Heard.clear();
    probe.EachFrame = [&] {
        // This only marks the node, so the tween and the late pass still reach the probe in this
        // frame.
        probe.GetNode().Destroy();
        DelayedCall(probe, 0, [&] { probe.Heard += "tween "; });
    };
    std::string heard;
    // The witness is on the same node and is destroyed after the probe, so it can copy the record
    // out while it still includes the probe's own end.
    Probe& witness = probe.GetNode().Add<Probe>();
    witness.WhenDestroyed = [&] { heard = probe.Heard; };
    RunFrames(1);
    EXPECT_EQ(heard, "first frame tween late disable destroy ");
}

TEST_F(SceneTest, FixedStepsComeFiftyASecondOfScaledTimeAtAnyFrameRate) {
    Start();
    Probe& probe = Scene().AddChild("Probe").Add<Probe>();
    RunFrames(1);
    // Each case is one second in all: 10 frames need several steps in each, 144 leave some frames
    // without one, and a scale of 4 asks for 200. What is left of a step carries over, so the
    // count may be off by one.
    for (const auto& [frames, scale] : {std::pair{10, 1.f}, {60, 1.f}, {144, 1.f}, {60, 4.f}}) {
        probe.FixedSteps = 0;
        Time::SetScale(scale);
        RunFrames(frames, 1.f / static_cast<float>(frames));
        EXPECT_NEAR(probe.FixedSteps, 50 * scale, 1) << frames << " frames";
    }
}

TEST_F(SceneTest, AChildTakesThePlaceItIsGivenAndTheOthersKeepTheirOrder) {
    Start();
    for (const char* name : {"A", "B", "C", "D"}) Scene().AddChild(name);
    // Each place counts after A has been taken out, and works on the order the last one left: BCDA
    // without A is BCD, and place 1 gives BACD. 99 goes to the end and -1 to the front.
    for (const auto& [place, expected] : {std::pair{2, "BCAD"}, {99, "BCDA"}, {1, "BACD"}, {-1, "ABCD"}}) {
        Scene().Find("A")->SetSiblingIndex(place);
        std::string order;
        for (const Node* child : Scene().Children()) order += child->Name;
        EXPECT_EQ(order, expected);
    }
}

TEST_F(SceneTest, TreeOrderPutsAParentBeforeItsChildrenAndAnEarlierBranchBeforeALaterOne) {
    Start();
    Node& a = Scene().AddChild("A");
    Node& a1 = a.AddChild("A1");
    Node& a11 = a1.AddChild("A11");
    Node& a2 = a.AddChild("A2");
    Node& b = Scene().AddChild("B");
    Node& b1 = b.AddChild("B1");
    // Each pair in the order of a walk.
    for (const auto& [first, second] : {std::pair{&a, &a1},
                                        {&a, &a11},
                                        {&a1, &a2},
                                        {&a11, &a2},
                                        {&a11, &b},
                                        {&a2, &b1},
                                        {&Scene(), &b1},
                                        {&World::Get().Root(), &a11}}) {
        EXPECT_TRUE(first->ComesBefore(*second)) << first->Name << " before " << second->Name;
        EXPECT_FALSE(second->ComesBefore(*first)) << second->Name << " after " << first->Name;
    }
    EXPECT_FALSE(a1.ComesBefore(a1));
    // Moving a branch has to move all that is in it, so b1 now comes before a as well.
    b.SetSiblingIndex(0);
    EXPECT_TRUE(b1.ComesBefore(a));

    // A node taken out of the scene heads a tree of its own: nothing in it comes before or after what stayed.
    Node& gone = Scene().AddChild("Gone");
    Node& goneChild = gone.AddChild("GoneChild");
    gone.DestroyImmediately();
    for (const auto& [mine, theirs] : {std::pair{&gone, &a}, {&goneChild, &a11}, {&goneChild, &World::Get().Root()}}) {
        EXPECT_FALSE(mine->ComesBefore(*theirs)) << mine->Name << " and " << theirs->Name;
        EXPECT_FALSE(theirs->ComesBefore(*mine)) << theirs->Name << " and " << mine->Name;
    }
    // Inside the tree that was taken out, the order still holds.
    EXPECT_TRUE(gone.ComesBefore(goneChild));
}

TEST_F(SceneTest, AFrameSurvivesNodesThatComeAndGoInsideIt) {
    Start();
    Probe& first = Scene().AddChild("First").Add<Probe>();
    const Ref<Probe> now = Scene().AddChild("Now").Add<Probe>();
    const Ref<Probe> later = Scene().AddChild("Later").Add<Probe>();
    bool laterStillRan = false;
    // Now stands after First in the walk, so it is already destroyed when its turn comes.
    now->EachFrame = [] { ADD_FAILURE() << "ran after it was destroyed"; };
    later->EachFrame = [&] { laterStillRan = true; };
    first.EachFrame = [&] {
        now->GetNode().DestroyImmediately();
        later->GetNode().Destroy();
        // Marking the same node twice must not destroy it twice.
        later->GetNode().Destroy();
        // So many new components make the lists grow while they are being walked.
        for (int i = 0; i < 100; ++i) Scene().AddChild("New").Add<Probe>();
        // The probe destroys itself while its own function is still running.
        first.GetNode().DestroyImmediately();
    };
    RunFrames(1);
    EXPECT_TRUE(laterStillRan);
    EXPECT_FALSE(later);
    EXPECT_EQ(Scene().ChildCount(), 100);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndAnglesWrap) {
    Start();
    Node& parent = Scene().AddChild("Parent");
    parent.SetSize({400, 200});
    parent.SetLocalPosition({100, 50});
    parent.SetScale(2);
    // The same as 90 degrees, which is why the child's 30 becomes 30 - 90 = -60 below and is given
    // as 300.
    parent.SetLocalAngle(-270);
    Node& node = Scene().AddChild("Node");
    node.SetAnchors({{0, 1}, {1, 1}});
    node.SetPosition({100, 250});
    node.SetLocalAngle(30);

    node.SetParent(parent);
    EXPECT_NEAR(glm::distance(node.Position(), {100, 250}), 0, 1e-3);
    // The child is held to the middle of the parent's top edge, which is 100 up; turned and
    // doubled, that is (-200, 0) from the parent, or (-100, 50). The child is (200, 200) from
    // there; turned back and halved, this gives 100 across.
    EXPECT_NEAR(node.LocalPosition().x, 100, 1e-3);
    // The child's anchors stretch it across its parent, but it keeps the scene's 1080 and not the
    // new parent's 400.
    EXPECT_EQ(node.Size().x, 1080);
    EXPECT_EQ(node.WorldScale(), Vec2(1));
    EXPECT_EQ(node.LocalAngle(), 300);

    parent.SetLocalX(0);
    EXPECT_NEAR(node.Position().x, 0, 1e-3);
    // The node is a child of this parent, so obeying would close a loop. The call leaves the tree
    // as it was.
    parent.SetParent(node);
    EXPECT_EQ(parent.Parent(), &Scene());
}

TEST_F(SceneTest, LoadingASceneSparesWhatHangsUnderTheRoot) {
    Start({{"templates/Scenes/Next.xml", "<Node/>"}});
    const Ref<Node> lasting = World::Get().Root().AddChild("Lasting");
    const Ref<Node> old = Scene().AddChild("Old");
    World::Get().LoadScene("Next");
    RunFrames(1);
    EXPECT_TRUE(lasting);
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene().Child(0).Path(), "Next");
    RunFrames(2);
    // The frame that brought in the scene counts as the first, and two more follow.
    EXPECT_EQ(World::Get().FramesSinceSceneLoad(), 3);
}

TEST_F(SceneTest, TemplatesUseOthersWithParameters) {
    Start({{"templates/Kit/Item.xml", R"(<Node name="Item" size="10 10"><Param name="count" default="3"/>
               <Param name="extra"/><Probe count="${count}"/><Node if="${extra}" name="Extra"/></Node>)"},
           {"templates/List.xml", R"(<Node><Probe items="Rows/*" target="B/Added"/><Node name="Rows">
               <Use template="kit/item" name="A"/>
               <Use template="Kit/Item" name="B" size="20 30" count="7" extra="yes"><Node name="Added"/></Use>
               </Node></Node>)"}});
    const Probe& list = *Instantiate<Probe>("List", Scene());
    ASSERT_EQ(list.Items.size(), 2U);
    EXPECT_EQ(list.Items[0]->Get<Probe>()->Count, 3);
    // The parameter extra has no default and wasn't given here, so the node that depends on it is
    // left out.
    EXPECT_EQ(list.Items[0]->ChildCount(), 0);
    EXPECT_EQ(list.Items[1]->Get<Probe>()->Count, 7);
    EXPECT_EQ(list.Items[1]->Size(), Vec2(20, 30));
    // The link names only B/Added, and is found below Rows all the same.
    EXPECT_EQ(list.Target->Path(), "List/Rows/B/Added");
    EXPECT_THAT(TakeProblems().missing, IsEmpty());
}

TEST_F(SceneTest, AFaultyTemplateIsReportedWithItsFileAndLine) {
    // Faults range from broken XML to a template that uses itself and a path that climbs out of
    // the folder. Each is put on the second line of the file, so a report that names only the file
    // or the root's line fails.
    for (const std::string line :
         {"<Probe", "<Nonsense/>", "<Probe count='many'/>", "<Probe colour='1'/>", "<Probe target='Nowhere'/>",
          "<Node pos='1 2 3'/>", "<Node anchor='up'/>", "<Use template='Bad'/>", "<Use template='../../data/x'/>",
          "<Probe count='${n}'/>", "<Image sprite='none'/>", "<Animator file='none'/>"}) {
        Start({{"templates/Bad.xml", "<Node>\n" + line + "</Node>"}});
        Instantiate("Bad", Scene());
        RunFrames(1);
        EXPECT_THAT(TakeProblems().missing, Contains(HasSubstr("templates/Bad.xml:2"))) << line;
    }
}

TEST(WorldsTest, AComponentThatRunsAgainStepsInItsOwnWorldWhileAnotherStands) {
    World first({1080, 1920}, 1);
    Probe& running = first.SceneRoot().AddChild("Running").Add<Probe>();
    Node& hidden = first.SceneRoot().AddChild("Hidden");
    hidden.SetActive(false);
    Probe& waiting = hidden.Add<Probe>();
    const auto frame = [&first] {
        // One fixed step's worth of time goes in, so each frame makes exactly one fixed step.
        first.BeginFrame(Time::kFixedStep, Time::kFixedStep);
        first.RunFixedSteps();
        first.RunFirstFrames();
        first.RunFrame();
        first.RunLateFrame();
        first.EndFrame();
    };
    frame();
    running.SetEnabled(false);
    frame();

    // From here on the second world is the current one. What wakes up in the first must still join
    // the first world's own lists, or the frame below would pass it by.
    World second({1080, 1920}, 2);
    running.SetEnabled(true);
    hidden.SetActive(true);
    // Dropping the earlier record leaves only the coming frame to compare, in which running has no
    // second first frame.
    running.Heard.clear();
    const int fixedSteps = running.FixedSteps;
    frame();
    EXPECT_EQ(running.Heard, "frame late ");
    EXPECT_EQ(running.FixedSteps, fixedSteps + 1);
    // Its node was hidden until now, so its first frame comes only here, a whole frame after that
    // of running.
    EXPECT_EQ(waiting.Heard, "create enable first frame late ");
}

TEST_F(SceneTest, AnAsynchronousLoadAnswersLaterAndOnlyToALivingOwner) {
    Start({{"templates/A.xml", "<Node/>"}});
    Node& owner = Scene().AddChild("Owner");
    std::vector<bool> answers;
    const auto note = [&](bool exists) { answers.push_back(exists); };
    LoadTemplateAsync("A", {Scene(), note});
    LoadTemplateAsync("B", {Scene(), note});
    LoadTemplateAsync("A", {owner, note});
    // The owner is gone by the end of the frame, so the third request is never answered.
    owner.Destroy();
    // Even a template that is there isn't answered within the call.
    EXPECT_THAT(answers, IsEmpty());
    RunFrames(10);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

}  // namespace
}  // namespace lake
