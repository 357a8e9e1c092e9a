#include <gtest/gtest.h>

#include "platform/desktop/FramePacer.h"

namespace lake {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr Clock::duration kPeriod = 10ms;

TEST(FramePacerTest, FramesWaitForTheDisplayButThoseOfAScenePaintedOverDoNot) {
    const Clock::time_point start = Clock::now();
    FramePacer pacer(kPeriod, start);
    ASSERT_TRUE(pacer.IsDrawingDue(start));
    pacer.Drawn(start, false);
    EXPECT_EQ(pacer.NextFrame(1), start + kPeriod);
    EXPECT_FALSE(pacer.IsDrawingDue(start + 9ms));

    // The splash hides a scene that has just loaded: frames follow at once and are drawn a period apart.
    pacer.Drawn(start + kPeriod, true);
    EXPECT_LE(pacer.NextFrame(1), start);
    EXPECT_LE(pacer.NextFrame(FramePacer::kSettlingFrames - 1), start);
    EXPECT_FALSE(pacer.IsDrawingDue(start + kPeriod + 1ms));
    EXPECT_TRUE(pacer.IsDrawingDue(start + 2 * kPeriod));
    // A scene that stays covered once it has settled waits like any other.
    EXPECT_EQ(pacer.NextFrame(FramePacer::kSettlingFrames), start + 2 * kPeriod);

    // Once the cover fades, the next frame waits again.
    pacer.Drawn(start + 2 * kPeriod, false);
    EXPECT_EQ(pacer.NextFrame(1), start + 3 * kPeriod);
}

TEST(FramePacerTest, TheBeatStartsAgainAfterALongFrameAndNoBurstOfDrawingsPushesItAhead) {
    const Clock::time_point start = Clock::now();
    FramePacer pacer(kPeriod, start);
    pacer.Drawn(start, false);
    // A drawing that was late by far: the next one is a period after it, and the missed ones are not made up.
    pacer.Drawn(start + 80ms, true);
    EXPECT_FALSE(pacer.IsDrawingDue(start + 85ms));
    EXPECT_EQ(pacer.NextFrame(FramePacer::kSettlingFrames), start + 90ms);

    // The window is uncovered bit by bit, and each piece is drawn at once.
    for (int piece = 0; piece < 50; ++piece) pacer.Drawn(start + 85ms, false);
    EXPECT_EQ(pacer.NextFrame(1), start + 95ms);
}

TEST(FramePacerTest, ALongFrameCountsForUpToASecondOfPlayAndTheRestIsSkipped) {
    const struct {
        const char* story;
        double sinceLastFrame;
        double sinceLastTurn;
        bool hadFocus;
        FrameTimes times;
    } cases[] = {
        {"a frame on time", 0.016, 0.016, true, {0.016f, 0.016f, -0.984}},
        {"a stall of half a second", 0.5, 0.5, true, {0.1f, 0.5f, -0.5}},
        {"a stall of three seconds", 3, 3, true, {0.1f, 1, 2}},
        {"a sleep, which only the boot clock sees", 0.2, 3600, true, {0.1f, 1, 3599}},
        {"the first frame with focus again, after 40 s without", 0.016, 40, false, {0.016f, 0.016f, 0}},
    };
    for (const auto& [story, sinceLastFrame, sinceLastTurn, hadFocus, expected] : cases) {
        const FrameTimes times = DivideFrameTime(sinceLastFrame, sinceLastTurn, hadFocus);
        EXPECT_FLOAT_EQ(times.seconds, expected.seconds) << story;
        EXPECT_FLOAT_EQ(times.countedSeconds, expected.countedSeconds) << story;
        EXPECT_NEAR(times.skipped, expected.skipped, 1e-9) << story;
    }
}

}  // namespace
}  // namespace lake
