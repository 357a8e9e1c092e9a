/*
 * Runs animator files on a small door node and checks which events are heard, in what order, and
 * where the animated leaf ends up. The fixture writes the animator and a template into a test
 * engine and creates the door, whose component appends the name of each event to a string. Tests
 * then set triggers and run frames of chosen lengths, since the order has to hold for very short
 * and very long frames alike.
 */
#include <functional>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorRunner.h"
#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

class Listener final : public Component {
public:
    std::string Heard;
    std::function<void(const std::string&)> OnHeard;

private:
    void Bind(Bindings& bindings) override {
        for (const std::string name : {"a", "b", "c"}) {
            // The name is captured by value because the loop variable is gone by the time an event
            // arrives.
            bindings.Event(name, [this, name] {
                Heard += name;
                if (OnHeard) OnHeard(name);
            });
        }
    }
};

// Braces around name stand for the node's own name, so the clip is Door_turn on a node called
// Door. Event b is written before a although it comes later, so listeners must hear them by time
// and not by place in the file.
constexpr const char* kDoor = R"(<Animator>
    <Clip name="shut"/>
    <Clip name="{name}_turn" length="0.5" next="open">
        <Track node="Leaf" property="x" keys="0 0, 0.5 100"/>
        <Event time="0.5" name="b" always="true"/>
        <Event time="0" name="a"/>
    </Clip>
    <Clip name="open" length="1"><Track node="Leaf" property="scale" keys="0 2"/><Event time="0.5" name="c"/></Clip>
    <Trigger name="turn" to="{name}_turn"/>
    <Trigger name="close" from="open" to="shut" atEnd="true"/>
</Animator>)";

class AnimatorTest : public EngineTest {
protected:
    void Start(const std::string& animator = kDoor) {
        ComponentRegistry components;
        components.Add<Listener>("Listener");
        StartEngine(
            {{"animators/door.xml", animator}, {"templates/Door.xml", R"(<Listener name="Door"><Animator file="door"/>
                          <Node name="Leaf" pos="10 0" scale="3"/></Listener>)"}},
            components);
        _door = Instantiate("Door", Scene());
    }

    Animator& Door() const { return *_door->Get<Animator>(); }
    Node& Leaf() const { return _door->Child(0); }
    std::string& Heard() const { return _door->Get<Listener>()->Heard; }

private:
    Ref<Node> _door;
};

TEST_F(AnimatorTest, EventsFireOnceAndInOrderInAVeryLongFrame) {
    Start();
    Door().SetTrigger("turn");
    // The first frame of 60 s already outlasts the 0.5 s turn and the 1 s open clip, so it has to
    // pass through both without losing or repeating an event.
    RunFrames(2, 60);
    EXPECT_EQ(Heard(), "abc");
}

TEST_F(AnimatorTest, TheLastEventComesBeforeADelayedCallOfTheClipsLength) {
    for (const float frame : {kFrame, 0.1f, 0.033f, 0.249f}) {
        Start();
        // The outer call makes the inner delay and the trigger begin in the same frame. Both are
        // then due after 0.5 s, and b must win the tie whatever the frame length.
        DelayedCall(Scene(), 0, [&] {
            DelayedCall(Scene(), Door().ClipLength("Door_turn").value_or(0), [&] { Heard() += "!"; });
            Door().SetTrigger("turn");
        });
        RunFrames(100, frame);
        EXPECT_EQ(Heard(), "ab!c") << frame;
    }
}

TEST_F(AnimatorTest, ATriggerStaysPendingUntilATransitionTakesIt) {
    Start();
    Door().SetTrigger("close");
    RunFrames(10);
    Door().SetTrigger("turn");
    RunFrames(80);
    EXPECT_EQ(Door().StateName(), "open");
    // Turning and open take 1.5 s together. The check above falls before that and this one after
    // it, when the pending close is taken at the clip's end.
    RunFrames(20);
    EXPECT_EQ(Door().StateName(), "shut");
}

TEST_F(AnimatorTest, AnAnimatorAtRestStepsInItsOwnPlaceOnceWoken) {
    Start();
    std::string heard;
    std::vector<Ref<Node>> doors;
    for (const std::string name : {"1", "2", "3"}) {
        Node& door = *Instantiate("Door", Scene());
        door.Get<Listener>()->OnHeard = [&heard, name](const std::string& event) { heard += name + event; };
        doors.push_back(door);
    }
    const auto door = [&](int number) -> Animator& { return *doors[number - 1]->Get<Animator>(); };
    // All shut, at the end of a clip that leads nowhere.
    RunFrames(5);
    door(3).SetTrigger("turn");
    door(1).SetTrigger("turn");
    RunFrames(1);
    // Door 3 was triggered first, yet door 1 is heard first, as they step in the order they were
    // created.
    EXPECT_EQ(heard, "1a3a");

    // Woken by another's event: one that comes later steps in the same frame, one that came earlier in the next.
    RunFrames(120);
    heard.clear();
    doors[1]->Get<Listener>()->OnHeard = [&](const std::string& event) {
        heard += "2" + event;
        // Without this the later events b and c would trigger the other doors again.
        if (event != "a") return;
        door(1).SetTrigger("turn");
        door(3).SetTrigger("turn");
    };
    door(2).SetTrigger("turn");
    RunFrames(1, 0.125f);
    EXPECT_EQ(heard, "2a3a");
    // Starting at 10, a quarter of the 0.5 s turn adds 25 of the 100.
    EXPECT_EQ(doors[1]->Child(0).LocalPosition().x, 35) << "stepped once, a quarter of the way";
    RunFrames(1);
    EXPECT_EQ(heard, "2a3a1a");
}

TEST_F(AnimatorTest, AnAnimatorWokenWhileAnotherRunnerStandsStepsInItsOwn) {
    Start();
    RunFrames(5);
    // A second runner that merely exists must not draw the door's wake-up to itself, or the
    // trigger would go unheard.
    const AnimatorRunner standing;
    Door().SetTrigger("turn");
    RunFrames(1);
    EXPECT_EQ(Heard(), "a");
    EXPECT_EQ(Door().StateName(), "Door_turn");
}

TEST_F(AnimatorTest, ABlendLongerThanItsClipGoesOnPastTheClipsEnd) {
    Start(R"(<Animator><Clip name="shut"/><Clip name="ajar" length="0.1"><Track node="Leaf" property="x" keys="0 100"/>
        </Clip><Trigger name="open" to="ajar" blend="0.5"/></Animator>)");
    RunFrames(5);
    Door().SetTrigger("open");
    // 0.25 s is past the clip's 0.1 s but only half of the 0.5 s blend, so the leaf must still be
    // between 10 and 110.
    RunFrames(1, 0.25f);
    EXPECT_EQ(Door().StateName(), "ajar");
    EXPECT_GT(Leaf().LocalPosition().x, 10);
    EXPECT_LT(Leaf().LocalPosition().x, 110) << "halfway through the blend";
    RunFrames(2, 0.25f);
    EXPECT_EQ(Leaf().LocalPosition().x, 110);
}

TEST_F(AnimatorTest, KeysAreRelativeAndWhatIsNotKeyedGoesBack) {
    Start();
    Door().Speed = 2;
    Door().Play("Door_turn");
    RunFrames(1, 0.125f);
    // At double speed 0.125 s covers 0.25 s of the clip, where the key is 50, added to the leaf's
    // own 10.
    EXPECT_EQ(Leaf().LocalPosition().x, 60);

    Door().Play("open");
    EXPECT_EQ(Heard(), "ab") << "an event marked always is owed when its clip is cut short";
    // The open clip has no track for x, so x returns to 10 as soon as Play is called, with no
    // frame in between. Its scale key of 2 multiplies the leaf's own 3.
    EXPECT_EQ(Leaf().LocalPosition().x, 10);
    EXPECT_EQ(Leaf().Scale(), Vec2(6));
}

TEST_F(AnimatorTest, AFaultyFileIsReportedWithItsLineAndPlaysOn) {
    for (const std::string line :
         {"<Clip", "<Clip name='x' next='y'/>", "<State name='x' clip='y'/>", "<Trigger name='t' to='y'/>",
          "<Clip name='x'><Track property='z' keys='0 0'/></Clip>", "<Clip name='x'><Track property='x'/></Clip>",
          "<Clip name='x'><Track property='x' keys='1 0, 0 1'/></Clip>",
          "<Clip name='x'><Track property='x' keys='0 0 Wobbly'/></Clip>",
          "<Clip name='x'><Track node='None' property='x' keys='0 0'/></Clip>"}) {
        // The faulty part stands on the second line, which the report has to name. The looping
        // clip before it gives the animator something to play.
        Start("<Animator><Clip name='round' next='round'/>\n" + line + "</Animator>");
        Door().SetTrigger("t");
        RunFrames(2);
        EXPECT_THAT(TakeProblems().missing, testing::Contains(testing::HasSubstr("animators/door.xml:2"))) << line;
    }
}

}  // namespace
}  // namespace lake
