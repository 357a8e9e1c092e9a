/*
 * Checks two clocks that keep their state in a store. One is fed made-up system times and boot ids
 * to play through clock changes and reboots, the other is advanced by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/services/Clocks.h"
#include "platform/desktop/services/SqliteStore.h"
#include "support/TempFolder.h"

namespace lake {
namespace {

constexpr WallTime kStart = kUnixEpoch + 500'000 * kWallHour;

class ClocksTest : public testing::Test {
protected:
    ClocksTest() { times = {.device = kStart, .sinceBoot = kWallHour}; }

    BootClock Start(const char* bootId) {
        return BootClock(*store, bootId, [] { return times; });
    }

    // Static, so that the captureless lambda in Start can read it. The tests share it, which is
    // why the constructor sets it anew.
    static inline SystemTimes times;
    TempFolder temp;
    std::unique_ptr<Store> store = OpenSqliteStore(temp.Path()).store;
};

TEST_F(ClocksTest, SettingTheDeviceClockGainsNothingWithinOneBoot) {
    const int hour = Start("a").LocalHour(kStart);
    times = {.device = kStart + 5 * kWallHour, .sinceBoot = 2 * kWallHour};

    BootClock clock = Start("a");
    // The device claims five hours have passed, but only one has since the last start, and that
    // one counts. The hour of day still follows the device.
    EXPECT_EQ(clock.Now(), kStart + kWallHour);
    EXPECT_EQ(clock.LocalHour(clock.Now()), (hour + 5) % 24);
}

TEST_F(ClocksTest, ARebootCountsTheTimeOffButNeverGoesBack) {
    Start("a");
    times = {.device = kStart + 8 * kWallHour, .sinceBoot = 0};
    {
        BootClock clock = Start("b");
        EXPECT_EQ(clock.Now(), kStart + 8 * kWallHour);
        // Nothing asks for the time after this second, so the clock must store it when it ends at
        // the brace, for "c" to go on from there.
        times.sinceBoot += kWallSecond;
    }
    times = {.device = kStart, .sinceBoot = 0};
    EXPECT_EQ(Start("c").Now(), kStart + 8 * kWallHour + kWallSecond);
}

TEST_F(ClocksTest, TheManualClockLosesNoFractionsAndGoesOnAfterARestart) {
    WallTime start = 0;
    {
        ManualClock clock(*store);
        start = clock.Now();
        EXPECT_EQ(clock.LocalHour(start), 12);
        // 36,000 frames of 1/60 s are exactly 600 s. A clock that rounded at each frame would
        // drift from that.
        for (int frame = 0; frame < 36'000; ++frame) clock.Advance(1.0 / 60);
    }
    EXPECT_EQ(ManualClock(*store).Now(), start + 600 * kWallSecond);
}

}  // namespace
}  // namespace lake
