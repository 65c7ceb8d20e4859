/*
 * Tests the fake clock, the clocks of the host system, and the process-wide registry that hands
 * out whichever is installed. Device time and monotonic time are checked as two separate sources:
 * wall-clock jumps must not disturb elapsed time, and a monotonic reading may fail with a reason
 * where a device reading has a plain value. The tests that replace process clocks or the host time
 * zone change global state, so they put it back before they end.
 */
#include "engine/time/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Engine {
namespace {

const DateTime Start = DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc);

TEST(ClockTest, AdvanceMovesDeviceAndMonotonicTime) {
    FakeClock clock(Start, TimeSpan(5, 30, 0));
    clock.SetMonotonicMs(1000);
    clock.Advance(TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(clock.UtcNow(), Start.AddDays(1));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*clock.ElapsedRealtimeMs(), 1000 + 86'400'000);
    // The local time is the UTC time plus the offset given to the constructor: 5 h 30 min is 330
    // minutes.
    EXPECT_EQ(clock.LocalNow(), Start.AddDays(1).AddMinutes(330));
    EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);
}

TEST(ClockTest, DeviceClockJumpsLeaveMonotonicTimeAlone) {
    FakeClock clock(Start);
    const int64_t before = *clock.ElapsedRealtimeMs();
    clock.SetDeviceUtc(Start.AddDays(1));
    EXPECT_EQ(clock.UtcNow(), Start.AddDays(1));
    EXPECT_EQ(*clock.ElapsedRealtimeMs(), before);
    // Going back in device time never makes the monotonic clock go back.
    clock.Advance(-TimeSpan(2, 0, 0));
    EXPECT_EQ(*clock.ElapsedRealtimeMs(), before);
    EXPECT_EQ(clock.UtcNow(), Start.AddDays(1).AddHours(-2));
}

TEST(ClockTest, StandardAndCurrentOffsetsAreSeparate) {
    FakeClock clock(Start);
    clock.SetOffsets(TimeSpan(1, 0, 0), TimeSpan(2, 0, 0));  // summer time
    EXPECT_EQ(clock.StandardOffset(), TimeSpan(1, 0, 0));
    EXPECT_EQ(clock.CurrentOffset(), TimeSpan(2, 0, 0));
    // Local time follows the current offset of two hours, not the standard offset of one.
    EXPECT_EQ(clock.LocalNow(), Start.AddHours(2));
}

TEST(ClockTest, MonotonicFailureCarriesItsReason) {
    FakeClock clock(Start);
    clock.SetMonotonicMs(42);
    clock.SetMonotonicFailure(true);
    MonotonicReading reading = clock.ElapsedRealtimeMs();
    EXPECT_FALSE(reading);
    // Passing plain true selects the built-in reason; the text forms below supply their own.
    EXPECT_EQ(reading.error, FakeClock::DefaultFailure);
    EXPECT_EQ(reading.value_or(-1), -1);

    // A string literal converts to bool more readily than to std::string, so without an overload
    // of its own it would pick the bool form and lose the text.
    clock.SetMonotonicFailure("no bridge to the platform");
    EXPECT_EQ(clock.ElapsedRealtimeMs().error, "no bridge to the platform");
    clock.SetMonotonicFailure(std::string("other"));
    EXPECT_EQ(clock.ElapsedRealtimeMs().error, "other");

    clock.SetMonotonicFailure(false);
    reading = clock.ElapsedRealtimeMs();
    ASSERT_TRUE(reading);
    // A failure only hides the reading: the 42 set earlier is back once the failure is cleared.
    EXPECT_EQ(*reading, 42);
    EXPECT_TRUE(reading.error.empty());
}

TEST(ClockTest, ScopedClockInstallsAndRestores) {
    const DeviceClock* system = &Clocks::Device();
    {
        ScopedClock outer(Start);
        EXPECT_EQ(&Clocks::Device(), &outer.Fake());
        EXPECT_EQ(&Clocks::Monotonic(), &outer.Fake());
        {
            ScopedClock inner(Start.AddDays(3));
            EXPECT_EQ(Clocks::Device().UtcNow(), Start.AddDays(3));
            inner->Advance(TimeSpan(0, 0, 1));
            // A fresh fake starts its monotonic time at 0, so advancing one second reads 1000 ms.
            EXPECT_EQ(*Clocks::Monotonic().ElapsedRealtimeMs(), 1000);
        }
        // Leaving the inner scope brings back the outer fake, not the system clock, so scopes can
        // be nested.
        EXPECT_EQ(Clocks::Device().UtcNow(), Start);
    }
    EXPECT_EQ(&Clocks::Device(), system);
}

TEST(ClockTest, SetAndResetTheProcessClocks) {
    FakeClock device(Start);
    FakeClock monotonic(Start);
    monotonic.SetMonotonicMs(7);
    // The registry refers to these two local objects directly, so Reset has to run before the test
    // returns and they go out of scope.
    Clocks::Set(&device, &monotonic);
    EXPECT_EQ(Clocks::Device().UtcNow(), Start);
    EXPECT_EQ(*Clocks::Monotonic().ElapsedRealtimeMs(), 7);
    // A null argument drops the installed device clock without affecting the monotonic one passed
    // beside it.
    Clocks::Set(nullptr, &monotonic);
    EXPECT_NE(&Clocks::Device(), &device);
    Clocks::Reset();
    EXPECT_NE(&Clocks::Monotonic(), &monotonic);
}

TEST(ClockTest, SystemClocksTrackTheHost) {
    const SystemDeviceClock device;
    // std::time counts whole seconds and so lies at or before the true time, which makes it a
    // valid lower bound for now.
    const DateTime before = DateTime::FromUnixTimeSeconds(std::time(nullptr));
    const DateTime now = device.UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, TimeSpan(0, 0, 5));

    const SystemMonotonicClock monotonic;
    const MonotonicReading first = monotonic.ElapsedRealtimeMs();
    const MonotonicReading second = monotonic.ElapsedRealtimeMs();
    ASSERT_TRUE(first) << first.error;
    ASSERT_TRUE(second) << second.error;
    // Two quick readings can fall in the same millisecond, so equal values are allowed.
    EXPECT_GE(*second, *first);
}

// Runs the body with the host zone set to a POSIX TZ rule, then restores it.
class HostZone {
public:
    // The old value is copied into a string because setenv may invalidate the pointer returned by
    // getenv. tzset makes the C library pick up the new rule.
    explicit HostZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~HostZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Stays empty if TZ was not set at all, so that the destructor removes the variable again; an
    // unset TZ and an empty one do not mean the same.
    std::optional<std::string> previous_;
};

TEST(ClockTest, SystemStandardOffsetIgnoresDaylightSaving) {
    const SystemDeviceClock device;
    {
        // POSIX rules count hours west of UTC as positive, so -5:30 here means 5 h 30 min ahead.
        HostZone zone("IST-5:30");
        EXPECT_EQ(device.StandardOffset(), TimeSpan(5, 30, 0));
        EXPECT_EQ(device.CurrentOffset(), TimeSpan(5, 30, 0));
    }
    {
        // Central Europe: +1 in winter, +2 in summer; the standard offset is +1 all year.
        HostZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
        EXPECT_EQ(device.StandardOffset(), TimeSpan(1, 0, 0));
        const TimeSpan current = device.CurrentOffset();
        // Which of the two offsets is current depends on the day the test runs.
        EXPECT_TRUE(current == TimeSpan(1, 0, 0) || current == TimeSpan(2, 0, 0));
    }
    {
        // Southern hemisphere: daylight saving in January.
        HostZone zone("<-03>3<-02>,M10.1.0/0,M3.4.0/0");
        // Taking January as winter everywhere would give -2 here, because this rule has daylight
        // saving from October to March.
        EXPECT_EQ(device.StandardOffset(), -TimeSpan(3, 0, 0));
    }
}

}  // namespace
}  // namespace Engine
