/*
 * Supplies wall-clock and monotonic time, from the host or from a scripted clock. Two atomic
 * pointers select the active clocks, and null stands for the system one, so lookups work before
 * anything is installed. The pointers don't own their targets: an installed clock has to stay
 * alive until it is replaced. FakeClock implements both interfaces over one mutex-guarded state,
 * and ScopedClock puts such a clock in both slots and later restores the earlier pointers.
 */
#include "engine/time/clock.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>

namespace Engine {

namespace {

const SystemDeviceClock& SystemDevice() {
    static const SystemDeviceClock clock;
    return clock;
}

const SystemMonotonicClock& SystemMonotonic() {
    static const SystemMonotonicClock clock;
    return clock;
}

std::atomic<const DeviceClock*> g_device{nullptr};
std::atomic<const MonotonicClock*> g_monotonic{nullptr};

// tm_gmtoff is in seconds east of UTC, so 7200 becomes two hours of ticks. A negative tm_isdst
// means unknown and counts as no daylight saving.
TimeSpan HostOffsetAt(std::time_t when, bool* daylightSaving) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) {
        if (daylightSaving) *daylightSaving = false;
        return TimeSpan::Zero();
    }
    if (daylightSaving) *daylightSaving = local.tm_isdst > 0;
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace

DateTime DeviceClock::LocalNow() const {
    // The sum still carries the kind of UtcNow(), so it is relabelled; SpecifyKind leaves the
    // ticks alone.
    return DateTime::SpecifyKind(UtcNow() + CurrentOffset(), DateTimeKind::Local);
}

DateTime SystemDeviceClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

TimeSpan SystemDeviceClock::CurrentOffset() const { return HostOffsetAt(std::time(nullptr), nullptr); }

TimeSpan SystemDeviceClock::StandardOffset() const {
    // The year is taken in local time, since around New Year it can differ from the UTC year.
    const int year = (UtcNow() + CurrentOffset()).Year();
    bool januaryDst = false;
    bool julyDst = false;
    const TimeSpan january =
        HostOffsetAt(static_cast<std::time_t>(DateTime(year, 1, 1, 12, 0, 0).ToUnixTimeSeconds()), &januaryDst);
    const TimeSpan july =
        HostOffsetAt(static_cast<std::time_t>(DateTime(year, 7, 1, 12, 0, 0).ToUnixTimeSeconds()), &julyDst);
    // January is in daylight saving in southern zones: with +11 in January and +10 in July, the
    // July offset is returned. If both dates report daylight saving, the smaller offset is used.
    if (!januaryDst) return january;
    if (!julyDst) return july;
    return std::min(january, july);
}

MonotonicReading SystemMonotonicClock::ElapsedRealtimeMs() const {
#ifdef CLOCK_BOOTTIME
    // Boot time keeps counting while the device sleeps, like the phone's elapsed real time.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return MonotonicReading::Failed("clock_gettime(CLOCK_BOOTTIME) failed: " +
                                        std::generic_category().message(errno));
    return MonotonicReading::Ok(int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000);
#else
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    return MonotonicReading::Ok(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
#endif
}

FakeClock::FakeClock(DateTime utcNow, TimeSpan offset)
    : utc_(DateTime::SpecifyKind(utcNow, DateTimeKind::Utc)), standardOffset_(offset), currentOffset_(offset) {}

DateTime FakeClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return utc_;
}

TimeSpan FakeClock::StandardOffset() const {
    std::lock_guard lock(mutex_);
    return standardOffset_;
}

TimeSpan FakeClock::CurrentOffset() const {
    std::lock_guard lock(mutex_);
    return currentOffset_;
}

MonotonicReading FakeClock::ElapsedRealtimeMs() const {
    std::lock_guard lock(mutex_);
    if (failure_) return MonotonicReading::Failed(*failure_);
    // The count is kept in ticks so that short steps add up: two advances of half a millisecond
    // read as 1 ms, not 0.
    return MonotonicReading::Ok(monotonicTicks_ / TimeSpan::TicksPerMillisecond);
}

void FakeClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    utc_ = utc_ + span;
    // This also runs while a failure is set, so the time passed shows once readings succeed again.
    if (span > TimeSpan::Zero()) monotonicTicks_ += span.Ticks();
}

void FakeClock::SetDeviceUtc(DateTime utcNow) {
    std::lock_guard lock(mutex_);
    utc_ = DateTime::SpecifyKind(utcNow, DateTimeKind::Utc);
}

// Takes no lock itself: SetOffsets locks the same non-recursive mutex.
void FakeClock::SetOffset(TimeSpan offset) { SetOffsets(offset, offset); }

void FakeClock::SetOffsets(TimeSpan standard, TimeSpan current) {
    std::lock_guard lock(mutex_);
    standardOffset_ = standard;
    currentOffset_ = current;
}

void FakeClock::SetMonotonicMs(int64_t milliseconds) {
    std::lock_guard lock(mutex_);
    monotonicTicks_ = milliseconds * TimeSpan::TicksPerMillisecond;
}

void FakeClock::SetMonotonicFailure(bool failing) {
    std::lock_guard lock(mutex_);
    if (failing)
        failure_ = std::string(DefaultFailure);
    else
        failure_.reset();
}

void FakeClock::SetMonotonicFailure(std::string_view error) {
    std::lock_guard lock(mutex_);
    failure_ = std::string(error);
}

const DeviceClock& Clocks::Device() {
    const DeviceClock* clock = g_device.load(std::memory_order_acquire);
    return clock ? *clock : SystemDevice();
}

const MonotonicClock& Clocks::Monotonic() {
    const MonotonicClock* clock = g_monotonic.load(std::memory_order_acquire);
    return clock ? *clock : SystemMonotonic();
}

void Clocks::Set(DeviceClock* device, MonotonicClock* monotonic) {
    // Each store is atomic, but the pair is not: another thread may briefly see the new device
    // clock with the old monotonic one.
    g_device.store(device, std::memory_order_release);
    g_monotonic.store(monotonic, std::memory_order_release);
}

void Clocks::Reset() { Set(nullptr, nullptr); }

ScopedClock::ScopedClock(DateTime utcNow, TimeSpan offset)
    : fake_(utcNow, offset),
      previousDevice_(g_device.load(std::memory_order_acquire)),
      previousMonotonic_(g_monotonic.load(std::memory_order_acquire)) {
    // The previous pointers are already saved by the initialisers above; installing first would
    // make the scope restore its own fake.
    Clocks::Set(&fake_, &fake_);
}

ScopedClock::~ScopedClock() {
    // Runs before fake_ is destroyed, so the slots stop pointing at it in time. Nested scopes must
    // end in reverse order, or a dead clock could be put back.
    g_device.store(previousDevice_, std::memory_order_release);
    g_monotonic.store(previousMonotonic_, std::memory_order_release);
}

}  // namespace Engine
