#pragma once

#include <cstdint>

namespace lake {

/// Milliseconds since the first day of year 1, UTC.
using WallTime = int64_t;

inline constexpr WallTime kWallSecond = 1000;
inline constexpr WallTime kWallHour = 3600 * kWallSecond;
inline constexpr WallTime kUnixEpoch = 62'135'596'800 * kWallSecond;

/// The time of the world outside the game. Setting the device's clock does not move it.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual WallTime Now() = 0;

    /// The hour, 0 to 23, that the device's own clock will show at that time.
    virtual int LocalHour(WallTime time) = 0;
};

}  // namespace lake
