#include "platform/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

class BoxColliderTest : public EngineTest {
protected:
    void SetUp() override { StartEngine(); }

    static BoxCollider& AddBox(Vec2 position) {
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
    other.GetNode().SetAngle(45);
    EXPECT_TRUE(fixed.Touches(other));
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
    ASSERT_FALSE(fixed.Touches(other));
    fixed.Size = {210, 100};
    EXPECT_TRUE(fixed.Touches(other));
    fixed.Size = {100, 100};
    fixed.Offset = {60, 0};
    EXPECT_TRUE(fixed.Touches(other));
    fixed.Offset = {};
    EXPECT_FALSE(fixed.Touches(other));

    Node& holder = Scene().AddChild("Holder");
    other.GetNode().SetParent(holder);
    holder.SetPosition({-60, 0});
    EXPECT_TRUE(fixed.Touches(other));
    EXPECT_TRUE(other.Contains({45, 0}));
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
    first.GetNode().SetSiblingIndex(0);
    const auto hits = [] { return CircleCast({0, 0}, 15, {0, 1}, "Cards"); };
    EXPECT_EQ(hits(), (std::vector<BoxCollider*>{&first, &inner, &later}));
    holder.SetActive(false);
    later.SetEnabled(false);
    EXPECT_EQ(hits(), (std::vector<BoxCollider*>{&first}));
    holder.SetActive(true);
    EXPECT_EQ(hits().size(), 2);
}

TEST_F(BoxColliderTest, ACircleCastReachesByItsRadiusOnItsLayerOnly) {
    AddBox({0, 0});
    AddBox({0, 0}).Layer = "Other";
    const std::vector<std::pair<Vec2, std::size_t>> cases{{{0, 0}, 1},   {{64, 0}, 1},  {{66, 0}, 0},
                                                          {{60, 60}, 1}, {{62, 62}, 0}, {{0, -65.5f}, 1}};
    for (const auto& [point, hits] : cases) {
        EXPECT_EQ(CircleCast(point, 15, {0, 1}, "Cards").size(), hits) << point.x << " " << point.y;
    }
}

}  // namespace
}  // namespace lake
