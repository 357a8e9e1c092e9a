/*
 * Provides two wall clocks that keep their state in the store between runs. `BootClock` adds the
 * time since boot to a boot time that it settles once, in its constructor, so setting the device's
 * clock during a run doesn't move it. `ManualClock` adds up the steps it is given on top of its
 * stored start.
 */
#include "platform/desktop/services/Clocks.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <utility>

#include "platform/base/Json.h"

namespace lake {
namespace {

constexpr const char* kBootClockKey = "wall_clock";
constexpr const char* kManualClockKey = "manual_clock";
constexpr WallTime kRecordInterval = 10 * kWallSecond;
constexpr WallTime kManualStart = kUnixEpoch + 1'790'856'000 * kWallSecond;  // 1 October 2026, 12:00
constexpr WallTime kEndOfYear9999 = kUnixEpoch + 253'402'300'800 * kWallSecond;

int64_t ReadMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * kWallSecond + time.tv_nsec / 1'000'000;
}

Json ReadRecord(Store& store, const char* key) {
    return ParseJson(store.Get(key).value_or("")).root;
}

// Zero, negative and too distant times count as damaged or absent and give the fallback.
WallTime TimeOr(const Json& stored, WallTime fallback) {
    const WallTime time = stored.AsInt64();
    return time > 0 && time < kEndOfYear9999 ? time : fallback;
}

}  // namespace

SystemTimes ReadSystemTimes() {
    return {.device = kUnixEpoch + ReadMilliseconds(CLOCK_REALTIME), .sinceBoot = ReadMilliseconds(CLOCK_BOOTTIME)};
}

std::string ReadBootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    // The kernel makes a new id at each boot. If it can't be read the id stays empty, which the
    // constructor never takes for a match.
    return id;
}

BootClock::BootClock(Store& store, std::string bootId, SystemTimes (*readTimes)())
    : _store(store), _bootId(std::move(bootId)), _readTimes(readTimes) {
    const Json record = ReadRecord(_store, kBootClockKey);
    const SystemTimes times = _readTimes();

    _bootTime = times.device - times.sinceBoot;
    // Within the same boot the recorded boot time wins over the device's clock, which may have
    // been set since.
    if (!_bootId.empty() && record["bootId"].AsString() == _bootId) _bootTime = TimeOr(record["bootTime"], _bootTime);
    // With a latest record of 5,000,000 and 60,000 ms since boot, the boot time is at least
    // 4,940,000, so `Now` starts no earlier than the record.
    _bootTime = std::max(_bootTime, TimeOr(record["latest"], 0) - times.sinceBoot);
    Record(_bootTime + times.sinceBoot);
}

BootClock::~BootClock() {
    Record(_bootTime + _readTimes().sinceBoot);
}

WallTime BootClock::Now() {
    const WallTime now = _bootTime + _readTimes().sinceBoot;
    // A run that ends in a power cut never reaches the destructor.
    if (now - _recorded >= kRecordInterval) Record(now);
    return now;
}

int BootClock::LocalHour(WallTime time) {
    const SystemTimes times = _readTimes();
    // Shifts `time` by the gap between the device's clock and this one, so the hour agrees with
    // the clock the user sees.
    const WallTime deviceTime = times.device + time - (_bootTime + times.sinceBoot);
    const time_t seconds = (deviceTime - kUnixEpoch) / kWallSecond;
    tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

void BootClock::Record(WallTime now) {
    _recorded = now;
    _store.Set(kBootClockKey, Json::Object({{"bootId", _bootId}, {"bootTime", _bootTime}, {"latest", now}}).ToText());
}

ManualClock::ManualClock(Store& store)
    : _store(store), _start(TimeOr(ReadRecord(store, kManualClockKey), kManualStart)) {}

ManualClock::~ManualClock() {
    _store.Set(kManualClockKey, std::to_string(Now()));
}

WallTime ManualClock::Now() {
    // The sum is rounded, not each step: five steps of 0.0004 s make 2 ms.
    const double now = static_cast<double>(_start) + std::round(_elapsed * kWallSecond);
    return static_cast<WallTime>(std::clamp<double>(now, 0, kEndOfYear9999));
}

int ManualClock::LocalHour(WallTime time) {
    return static_cast<int>(time / kWallHour % 24);
}

}  // namespace lake
