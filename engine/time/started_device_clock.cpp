/*
 * Derives the time from a fixed start plus the steady-clock time since construction, so later
 * changes to the host's wall clock have no effect.
 */
#include "engine/time/started_device_clock.h"

namespace Engine {

StartedDeviceClock::StartedDeviceClock(DateTime utcStart)
    : start_(DateTime::SpecifyKind(utcStart, DateTimeKind::Utc)), started_(std::chrono::steady_clock::now()) {}

DateTime StartedDeviceClock::UtcNow() const {
    // TimeSpan ticks are 100 ns.
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started_);
    return start_.AddTicks(elapsed.count() / 100);
}

}  // namespace Engine
