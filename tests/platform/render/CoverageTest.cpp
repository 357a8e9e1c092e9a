#include <gtest/gtest.h>

#include "platform/render/Coverage.h"

namespace lake {
namespace {

TEST(CoverageTest, OpaqueBlocksAreFoundToThePixelWhereTheyEndWithinACell) {
    // Opaque in the top left 40 x 50, which ends within the second cell on both axes, and half clear below it.
    Bitmap bitmap(100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (x < 40 && y < 50) bitmap.At(x, y) = {10, 20, 30, 255};
            if (x < 40 && y >= 50) bitmap.At(x, y) = {5, 5, 5, 128};
        }
    }
    const Coverage coverage(bitmap);
    const struct {
        glm::ivec2 first, end;
        bool isOpaque;
    } cases[] = {
        {{0, 0}, {40, 32}, true},    {{0, 0}, {40, 50}, false},  {{0, 0}, {32, 50}, true},
        {{0, 0}, {41, 20}, false},   {{0, 0}, {40, 51}, false},  {{5, 5}, {30, 30}, true},
        {{0, 40}, {20, 50}, true},   {{-1, 0}, {10, 10}, false}, {{90, 90}, {101, 95}, false},
        {{10, 10}, {10, 20}, false}, {{50, 0}, {60, 10}, false},
    };
    for (const auto& [first, end, isOpaque] : cases) {
        EXPECT_EQ(coverage.IsOpaque(first, end), isOpaque)
            << first.x << " " << first.y << " to " << end.x << " " << end.y;
    }
}

}  // namespace
}  // namespace lake
