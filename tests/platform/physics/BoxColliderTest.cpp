/*
 * Checks the boxes' overlap tests against worked geometry, and CircleCast against a plain walk of
 * the tree. The walk is the reference: after each change to the scene, both must name the same
 * boxes in the same order. CastProbe makes the same comparison from inside component hooks, while
 * a switch of a node is still on its way down to the components below. The later tests make sure
 * that a cast meets only the boxes of the current world.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

/// A cast about the origin wide enough to meet every box, and one that meets only the boxes that lie on the origin.
constexpr float kEverywhere = 1e5f;
constexpr float kFinger = 15;
constexpr Vec2 kFar{3000, 0};

/// Each box by its node's path and its place among the node's components.
std::vector<std::string> Named(const std::vector<BoxCollider*>& boxes) {
    std::vector<std::string> names;
    for (const BoxCollider* box : boxes) {
        const auto& components = box->GetNode().Components();
        // The place tells apart several boxes on one node: the three on Pair would be #0, #1 and
        // #2 under the same path.
        const auto place = std::ranges::find(components, box, &std::unique_ptr<Component>::get) - components.begin();
        names.push_back(box->GetNode().Path() + "#" + std::to_string(place));
    }
    return names;
}

/// What a walk of the whole tree gives for the same cast: the running boxes of the layer, in tree order, that lie where
/// the cast reaches.
std::vector<BoxCollider*> Walked(float radius) {
    std::vector<BoxCollider*> boxes = World::Get().Root().GetAllRunningInChildren<BoxCollider>();
    std::erase_if(boxes, [radius](const BoxCollider* box) {
        return box->Layer != "Cards" || (radius < kEverywhere && glm::length(box->GetNode().Position()) > 1);
    });
    return boxes;
}

void ExpectCastsAsAWalk(const std::string& when) {
    for (const float radius : {kEverywhere, kFinger}) {
        // Names are compared rather than pointers so that a failure can be read.
        EXPECT_EQ(Named(CircleCast({0, 0}, radius, {0, 1}, "Cards")), Named(Walked(radius)))
            << when << ", radius " << radius;
    }
}

/// Casts from inside its hooks, where a node has been switched but the components under it have not all heard of it.
class CastProbe final : public Component {
public:
    // Shared by all the probes, those made from templates included, so that a test can tell
    // whether any cast was made in a hook.
    static inline int casts = 0;

private:
    void OnCreate() override { Cast("create"); }
    void OnEnable() override { Cast("enable"); }
    void OnDisable() override { Cast("disable"); }
    void OnDestroy() override { Cast("destroy"); }
    void Cast(const std::string& hook) const {
        ++casts;
        ExpectCastsAsAWalk(GetNode().Name + " " + hook);
    }
};

class BoxColliderTest : public EngineTest {
protected:
    void SetUp() override { StartEngine(); }

    static BoxCollider& AddBox(Vec2 position) {
        // A new box is 100 x 100 about its node, which the distances in the tests below count on.
        BoxCollider& box = Scene().AddChild("Box").Add<BoxCollider>();
        box.GetNode().SetPosition(position);
        box.Layer = "Cards";
        return box;
    }
};

TEST_F(BoxColliderTest, BoxesTurnAndScaleWithTheirNodesAtOnce) {
    BoxCollider& fixed = AddBox({0, 0});
    const BoxCollider& other = AddBox({115, 0});
    EXPECT_FALSE(fixed.Touches(other));
    // Upright, the boxes reach 50 + 50 = 100 towards each other, short of 115. Turned by 45
    // degrees, the other one reaches 70.7 with its corner, and 120.7 is enough.
    other.GetNode().SetAngle(45);
    EXPECT_TRUE(fixed.Touches(other));
    // The turned box holds the points whose x and y distances from (90, 90) add up to at most
    // 70.7. The corner (50, 50) gives 40 + 40 = 80 and stays out; scaled by 1.2 it is (60, 60),
    // which gives 60 and is in.
    other.GetNode().SetPosition({90, 90});
    EXPECT_FALSE(fixed.Touches(other)) << "only their upright bounds overlap";
    fixed.GetNode().SetScale(1.2f);
    EXPECT_TRUE(fixed.Touches(other));
    fixed.SetEnabled(false);
    EXPECT_FALSE(other.Touches(fixed));
}

TEST_F(BoxColliderTest, ABoxFollowsItsSizeItsOffsetAndItsParentsAfterATest) {
    BoxCollider& fixed = AddBox({0, 0});
    BoxCollider& other = AddBox({150, 0});
    // This first test comes before the changes on purpose: anything a box remembers from it must
    // not outlive them.
    ASSERT_FALSE(fixed.Touches(other));
    // The other box begins at x 100. Half of 210 reaches 105, and below, the offset of 60 brings
    // the edge to 110.
    fixed.Size = {210, 100};
    EXPECT_TRUE(fixed.Touches(other));
    fixed.Size = {100, 100};
    fixed.Offset = {60, 0};
    EXPECT_TRUE(fixed.Touches(other));
    fixed.Offset = {};
    EXPECT_FALSE(fixed.Touches(other));

    Node& holder = Scene().AddChild("Holder");
    other.GetNode().SetParent(holder);
    // The other box is carried from x 150 to 90 and begins at 40, inside the fixed box, which ends
    // at 50.
    holder.SetPosition({-60, 0});
    EXPECT_TRUE(fixed.Touches(other));
    EXPECT_TRUE(other.Contains({45, 0}));
    // The arm of 150 from the holder now points up, which puts the box's middle at (-60, 150) and
    // its lower edge at y 100. The point on that edge counts as inside.
    holder.SetAngle(90);
    EXPECT_FALSE(other.Contains({45, 0})) << "turned about the holder, it lies above it";
    EXPECT_TRUE(other.Contains({-60, 100}));
}

TEST_F(BoxColliderTest, ACircleCastMeetsTheRunningBoxesOnlyInTreeOrder) {
    Node& holder = Scene().AddChild("Holder");
    BoxCollider& inner = AddBox({0, 0});
    inner.GetNode().SetParent(holder);
    BoxCollider& later = AddBox({0, 0});
    BoxCollider& first = AddBox({0, 0});
    // Made last but moved to the front, this box shows that the order comes from the tree and not
    // from when the boxes were added.
    first.GetNode().SetSiblingIndex(0);
    const auto hits = [] { return CircleCast({0, 0}, 15, {0, 1}, "Cards"); };
    EXPECT_EQ(hits(), (std::vector<BoxCollider*>{&first, &inner, &later}));
    holder.SetActive(false);
    later.SetEnabled(false);
    EXPECT_EQ(hits(), (std::vector<BoxCollider*>{&first}));
    // Only inner comes back with the holder, since later was disabled by its own switch.
    holder.SetActive(true);
    EXPECT_EQ(hits().size(), 2);
}

TEST_F(BoxColliderTest, ACircleCastReachesByItsRadiusOnItsLayerOnly) {
    AddBox({0, 0});
    AddBox({0, 0}).Layer = "Other";
    // A side is met up to 50 + 15 = 65 from the middle. Corners are rounded: (60, 60) is 14.1 from
    // (50, 50) and meets it, (62, 62) is 17 away and doesn't. The last point is 15.5 below the box
    // and gets there by the cast's own way up.
    const std::vector<std::pair<Vec2, std::size_t>> cases{{{0, 0}, 1},   {{64, 0}, 1},  {{66, 0}, 0},
                                                          {{60, 60}, 1}, {{62, 62}, 0}, {{0, -65.5f}, 1}};
    for (const auto& [point, hits] : cases) {
        EXPECT_EQ(CircleCast(point, 15, {0, 1}, "Cards").size(), hits) << point.x << " " << point.y;
    }
}

TEST_F(BoxColliderTest, ACircleCastGivesWhatAWalkOfTheTreeGivesInTheSameOrder) {
    // The engine that SetUp started doesn't know CastProbe, so it is started again with a registry
    // that does.
    ComponentRegistry components;
    components.Add<CastProbe>("CastProbe");
    StartEngine({{"templates/Pieces.xml", R"(<Node name="Pieces"><CastProbe/>
                   <Node name="Top"><BoxCollider layer="Cards"/><Node name="Under"><BoxCollider layer="Cards"/></Node></Node>
                   <Node name="Off" active="false"><BoxCollider layer="Cards"/></Node></Node>)"}},
                std::move(components));
    CastProbe::casts = 0;

    const auto add = [](Node& node, Vec2 position = {}, const char* layer = "Cards") -> BoxCollider& {
        BoxCollider& box = node.Add<BoxCollider>();
        node.SetPosition(position);
        box.Layer = layer;
        return box;
    };
    Node& gone = Scene().AddChild("Gone");
    // The first box to be added, so that freeing it later leaves a gap at the front.
    add(gone, kFar);
    Node& lone = Scene().AddChild("Lone");
    add(lone);
    // Its probe hears of every switch of the holder before the boxes under it do.
    Node& holder = Scene().AddChild("Holder");
    holder.Add<CastProbe>();
    Node& pair = holder.AddChild("Pair");
    BoxCollider& paired = add(pair);
    add(pair, {}, "Other");
    add(pair);
    add(holder.AddChild("Far"), kFar);
    Node& deep = holder.AddChild("Deep");
    Node& inner = deep.AddChild("Inner");
    add(inner);
    Node& off = Scene().AddChild("Off");
    // Disabled from the start, it is first enabled after all the others, and yet has to be found
    // first once its node leads the scene.
    add(off).SetEnabled(false);
    add(Scene().AddChild("Else"), {}, "Other");
    // This one hangs under the root beside the scene, so a cast has to order boxes across both.
    add(World::Get().Root().AddChild("Lasting"));

    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"as built", [] {}},
        {"a disabled box enabled and its node moved first",
         [&] {
             off.Get<BoxCollider>()->SetEnabled(true);
             off.SetSiblingIndex(0);
         }},
        {"the holder switched off", [&] { holder.SetActive(false); }},
        {"the holder switched on", [&] { holder.SetActive(true); }},
        {"one of a node's boxes disabled", [&] { paired.SetEnabled(false); }},
        {"a box added to a node that has some", [&] { add(pair); }},
        // The box listed last takes the freed place, ahead of the boxes that come before it on its node.
        {"the first box listed freed",
         [&] {
             gone.DestroyImmediately();
             RunFrames(1);
         }},
        {"a node moved under another", [&] { inner.SetParent(lone); }},
        {"siblings reordered",
         [&] {
             holder.SetSiblingIndex(0);
             deep.SetSiblingIndex(0);
         }},
        {"a template made", [] { Instantiate("Pieces", Scene()); }},
        {"a template checked", [] { Templates::Get().Check("Pieces"); }},
        {"a node to be destroyed at the end of the frame", [&] { lone.Destroy(); }},
        {"a node destroyed at once", [&] { holder.DestroyImmediately(); }},
        {"the frame ended", [] { RunFrames(1); }},
    };
    for (const auto& [step, change] : steps) {
        // The changes build on one another, so the order of the steps matters.
        change();
        ExpectCastsAsAWalk(step);
    }
    // The holder's probe casts when created, enabled, switched off, switched on, disabled and
    // destroyed, which makes 6; the one in the template adds at least its creation and enabling.
    EXPECT_GE(CastProbe::casts, 8) << "the probes cast inside the switches";
    // The walk could be wrong in the same way as the cast, so the end state is also written out.
    // Gone, Lone and the holder are destroyed with all below them, Else is on another layer and
    // the template's Off is inactive.
    EXPECT_EQ(Named(CircleCast({0, 0}, kFinger, {0, 1}, "Cards")),
              (std::vector<std::string>{"Off#0", "Pieces/Top#0", "Pieces/Top/Under#0", "Lasting#0"}));
}

TEST_F(BoxColliderTest, ACircleCastAfterARestartMeetsTheNewWorldsBoxesOnly) {
    AddBox({0, 0});
    StartEngine();
    BoxCollider& box = AddBox({0, 0});
    EXPECT_EQ(CircleCast({0, 0}, kFinger, {0, 1}, "Cards"), (std::vector<BoxCollider*>{&box}));
}

TEST(CircleCastTest, AWorldMadeBesideAnotherCastsOverItsOwnBoxesOnly) {
    World first({1080, 1920}, 1);
    first.SceneRoot().AddChild("Box").Add<BoxCollider>().Layer = "Cards";
    // CircleCast isn't told which world to use; it goes over the one made last, though the first
    // is still alive with a box in the same spot.
    World second({1080, 1920}, 2);
    BoxCollider& own = second.SceneRoot().AddChild("Box").Add<BoxCollider>();
    own.Layer = "Cards";
    EXPECT_EQ(CircleCast({0, 0}, kFinger, {0, 1}, "Cards"), (std::vector<BoxCollider*>{&own}));
}

}  // namespace
}  // namespace lake
