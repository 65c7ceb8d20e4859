#pragma once

#include <chrono>

#include "engine/time/clock.h"

namespace Engine {

// A device clock set to a moment when the process starts and running on from there at the
// pace of the host's monotonic clock, in a zone without offset: a kept saved game started on it
// meets the same day, passes and offers on whatever date the host is at.
class StartedDeviceClock : public DeviceClock {
public:
    explicit StartedDeviceClock(DateTime utcStart);

    DateTime UtcNow() const override;
    TimeSpan StandardOffset() const override { return TimeSpan::Zero(); }

private:
    DateTime start_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace Engine
