/*
 * Checks PullRopeTogether against a plain reference that runs its passes strictly in turn. Each
 * rope in a table goes through both with the same length, ends and number of passes. The points
 * are compared without a tolerance, so the order of the float operations counts and not just the
 * shape of the result.
 */
#include <gtest/gtest.h>

#include "board/markers/ties/RopeBridge.h"

namespace lake {
namespace {

/// The passes one after the other, each over every pair in turn.
std::vector<Vec2> PulledPassByPass(std::vector<Vec2> points, float length, Vec2 start, Vec2 end, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Pinned anew in each pass, because the last pair moves the last point. Nothing puts it
        // back after the final pass, so the result may end a little off `end`.
        points.front() = start;
        points.back() = end;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float distance = glm::distance(points[i], points[i + 1]);
            if (distance == 0) continue;
            // A pair 10 apart with length 4 gives 1 - 0.4 = 0.6, so it closes by 6, 3 from each
            // side. A pair that is too close gets a negative factor and is pushed apart.
            const Vec2 change = (points[i] - points[i + 1]) * (1 - length / distance);
            // The first point is held at `start`, so its neighbour takes the whole change.
            if (i == 0) {
                points[i + 1] += change;
            } else {
                points[i] -= change * 0.5f;
                points[i + 1] += change * 0.5f;
            }
        }
    }
    return points;
}

std::vector<Vec2> Hanging(int count, Vec2 from, Vec2 step) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(from + step * static_cast<float>(i));
    return points;
}

TEST(RopeBridgeTest, TheRopeEndsUpExactlyWherePassesOneAfterTheOtherLeaveIt) {
    struct Case {
        std::string what;
        std::vector<Vec2> points;
        float length;
        int passes;
    };
    std::vector<Vec2> tangled = Hanging(35, {-200, 300}, {11, -7});
    tangled[5] = tangled[6] = tangled[7];
    const std::vector<Case> cases{
        {"slack, as it is tied", Hanging(35, {-200, 300}, {0, -9}), 9.5f, 50},
        {"stretched between cards far apart", Hanging(35, {-200, 300}, {3, 1}), 2.5f, 50},
        {"pulled tight", Hanging(35, {-200, 300}, {0, -9}), 0.4f, 50},
        {"with points on top of each other", tangled, 9.5f, 50},
        {"shorter than a wave", Hanging(4, {0, 0}, {5, 5}), 3, 50},
        {"one pass", Hanging(35, {-200, 300}, {0, -9}), 9.5f, 1},
        {"one pair", Hanging(2, {0, 0}, {5, 5}), 3, 50},
    };
    const Vec2 start{-210, 290};
    const Vec2 end{240, 310};
    for (const Case& test : cases) {
        std::vector<Vec2> pulled = test.points;
        PullRopeTogether(pulled, test.length, start, end, test.passes);
        EXPECT_EQ(pulled, PulledPassByPass(test.points, test.length, start, end, test.passes)) << test.what;
    }
}

}  // namespace
}  // namespace lake
