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
