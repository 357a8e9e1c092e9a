#pragma once

#include <string>

#include "platform/services/Store.h"
#include "platform/services/WallClock.h"

namespace lake {

/// What the operating system says of the time, at one moment.
struct SystemTimes {
    /// The clock that the user can set.
    WallTime device = 0;
    /// Milliseconds since the machine started, sleep included.
    int64_t sinceBoot = 0;
};

SystemTimes ReadSystemTimes();
std::string ReadBootId();

/// Follows the boot clock for as long as the machine runs, from one start of the game to the next. After a reboot it
/// has only the device's clock to go by, but never returns to before a time that it has recorded.
class BootClock final : public WallClock {
public:
    explicit BootClock(Store& store, std::string bootId = ReadBootId(), SystemTimes (*readTimes)() = ReadSystemTimes);
    ~BootClock() override;

    WallTime Now() override;
    int LocalHour(WallTime time) override;

private:
    void Record(WallTime now);

    Store& _store;
    std::string _bootId;
    SystemTimes (*_readTimes)();
    WallTime _bootTime = 0;
    WallTime _recorded = 0;
};

/// Moves only when told, in a place on UTC. On a new store it starts at a fixed noon; on a used one, where it stopped.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(Store& store);
    ~ManualClock() override;

    WallTime Now() override;
    int LocalHour(WallTime time) override;

    /// Fractions of a millisecond add up. A negative time sets the clock back.
    void Advance(double seconds) { _elapsed += seconds; }

private:
    Store& _store;
    WallTime _start;
    double _elapsed = 0;
};

}  // namespace lake
