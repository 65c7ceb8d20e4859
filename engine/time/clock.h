#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace Engine {

// The device's wall clock and zone. The user can move it at will; the game clock only
// falls back on it.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime UtcNow() const = 0;
    // UtcNow() + CurrentOffset(), Local kind.
    virtual DateTime LocalNow() const;
    // The zone's base offset from UTC, without daylight saving.
    virtual TimeSpan StandardOffset() const = 0;
    // The offset in force now (daylight saving included). Defaults to the standard offset.
    virtual TimeSpan CurrentOffset() const { return StandardOffset(); }
};

// One reading of the monotonic clock: the milliseconds, or why the platform call failed.
// Reads like a std::optional<int64_t> (if (reading), *reading, value_or).
struct MonotonicReading {
    std::optional<int64_t> milliseconds;
    std::string error;  // empty on success

    static MonotonicReading Ok(int64_t ms) { return {ms, {}}; }
    static MonotonicReading Failed(std::string why) { return {std::nullopt, std::move(why)}; }

    bool has_value() const { return milliseconds.has_value(); }
    explicit operator bool() const { return has_value(); }
    int64_t operator*() const { return *milliseconds; }
    int64_t value_or(int64_t fallback) const { return milliseconds.value_or(fallback); }
};

// Milliseconds since an arbitrary start (the device's boot, on a phone), counting sleep,
// never going backwards and deaf to changes of the device clock.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual MonotonicReading ElapsedRealtimeMs() const = 0;
};

// The host's clock. The only place in the engine that reads the host time zone.
class SystemDeviceClock : public DeviceClock {
public:
    DateTime UtcNow() const override;
    // The offset of whichever of 1 January / 1 July of the current year is not in daylight saving.
    TimeSpan StandardOffset() const override;
    TimeSpan CurrentOffset() const override;
};

class SystemMonotonicClock : public MonotonicClock {
public:
    MonotonicReading ElapsedRealtimeMs() const override;
};

// A scripted device and monotonic clock for tests. Thread-safe.
class FakeClock : public DeviceClock, public MonotonicClock {
public:
    static constexpr std::string_view DefaultFailure = "monotonic clock unavailable";
    static DateTime DefaultUtc() { return DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc); }

    explicit FakeClock(DateTime utcNow = DefaultUtc(), TimeSpan offset = TimeSpan::Zero());

    DateTime UtcNow() const override;
    TimeSpan StandardOffset() const override;
    TimeSpan CurrentOffset() const override;
    MonotonicReading ElapsedRealtimeMs() const override;

    // Time passes: the device clock and the monotonic clock both move (a negative span moves
    // the device clock only; the monotonic clock never goes back).
    void Advance(TimeSpan span);
    // The user sets the device clock: the monotonic clock does not move. Kind is forced to UTC.
    void SetDeviceUtc(DateTime utcNow);
    // Sets both offsets, or the standard and current (daylight saving) offsets apart.
    void SetOffset(TimeSpan offset);
    void SetOffsets(TimeSpan standard, TimeSpan current);
    void SetMonotonicMs(int64_t milliseconds);
    // Makes every monotonic reading fail, with DefaultFailure or the given text, or succeed again.
    void SetMonotonicFailure(bool failing);
    void SetMonotonicFailure(std::string_view error);
    void SetMonotonicFailure(const char* error) { SetMonotonicFailure(std::string_view(error)); }

private:
    mutable std::mutex mutex_;
    DateTime utc_;
    TimeSpan standardOffset_;
    TimeSpan currentOffset_;
    int64_t monotonicTicks_ = 0;
    std::optional<std::string> failure_;
};

// The process-wide clocks, the system ones unless a test installed others.
struct Clocks {
    static const DeviceClock& Device();
    static const MonotonicClock& Monotonic();
    // nullptr puts the system clock back for that one. The clocks must outlive their use.
    static void Set(DeviceClock* device, MonotonicClock* monotonic);
    static void Reset();
};

// Installs a FakeClock as both process clocks for its lifetime, then puts back the previous ones.
class ScopedClock {
public:
    explicit ScopedClock(DateTime utcNow = FakeClock::DefaultUtc(), TimeSpan offset = TimeSpan::Zero());
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    FakeClock& Fake() { return fake_; }
    FakeClock* operator->() { return &fake_; }

private:
    FakeClock fake_;
    const DeviceClock* previousDevice_;
    const MonotonicClock* previousMonotonic_;
};

}  // namespace Engine
