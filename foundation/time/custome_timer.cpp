#include "foundation/time/custome_timer.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_time.h"
#include "engine/time/clock.h"
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::Foundation {

namespace {

void LogError(std::string_view prefix, std::string_view why) {
    std::string line(prefix);
    line += why;
    Engine::Log::Error(line);
}

// Whole seconds of a monotonic reading; the reason when there is none.
struct TickReading {
    std::int64_t seconds = 0;
    std::string error;
    bool ok = false;
};

TickReading ReadTick() {
    try {
        Engine::MonotonicReading reading = Engine::Clocks::Monotonic().ElapsedRealtimeMs();
        if (!reading) return {0, reading.error.empty() ? std::string("no reading") : reading.error, false};
        return {*reading / 1000, {}, true};
    } catch (const std::exception& e) {
        return {0, e.what(), false};
    }
}

}  // namespace

const PersistantVariable<Engine::TimeSpan>& CustomeTimer::UserTimeZoneOffSet() {
    static const PersistantVariable<Engine::TimeSpan> variable(std::string(TimeZoneOffsetKey), NoTimeZoneOffset,
                                                              JsonSerializationService::Service());
    return variable;
}

void CustomeTimer::SetDevelopmentManager(std::shared_ptr<const IDevelopmentManager> manager) {
    state_.developmentManager = std::move(manager);
}

bool CustomeTimer::IsTimeForwardingEnabled() {
    return state_.developmentManager && state_.developmentManager->IsTimeForwardingEnabled();
}

void CustomeTimer::SetTickTime() {
    TickReading tick = ReadTick();
    if (!tick.ok) {
        // Keeping the previous reading would pair it with the new server time and put the
        // clock off by the time between the two anchors once the monotonic clock answers again.
        LogError(TickErrorPrefix, tick.error);
        state_.tickValid = false;
        return;
    }
    state_.startTick = tick.seconds;
    state_.tickValid = true;
}

std::int64_t CustomeTimer::GetCurrentSystemTickTime() {
    TickReading tick = ReadTick();
    if (!tick.ok) {
        LogError(ReadingErrorPrefix, tick.error);
        return 0;
    }
    return tick.seconds;
}

Engine::DateTime CustomeTimer::GetCurrentUtcTime() {
    const Engine::DeviceClock& device = Engine::Clocks::Device();
    if (IsTimeForwardingEnabled()) return device.UtcNow();
    TickReading tick = ReadTick();
    if (!tick.ok) {
        LogError(UtcErrorPrefix, tick.error);
        return device.UtcNow();
    }
    if (!state_.tickValid) {
        LogError(UtcErrorPrefix, IncompleteAnchorError);
        return device.UtcNow();
    }
    return state_.startTime.AddTicks((tick.seconds - state_.startTick) * Engine::TimeSpan::TicksPerSecond);
}

Engine::DateTime CustomeTimer::GetCurrentTime() {
    const Engine::DeviceClock& device = Engine::Clocks::Device();
    if (IsTimeForwardingEnabled()) return device.LocalNow();
    try {
        Engine::DateTime utc = GetCurrentUtcTime();
        const PersistantVariable<Engine::TimeSpan>& stored = UserTimeZoneOffSet();
        Engine::TimeSpan offset = stored.Value();
        if (offset != NoTimeZoneOffset && !IsPlausibleOffset(offset)) {
            // No zone on earth is that far from UTC: the stored value is damaged, and adding it
            // would pin local time to the end of the calendar. Capture the device's again.
            Engine::Log::Warning(Engine::Culture::Format(ImplausibleOffsetWarning, offset.ToString()));
            offset = NoTimeZoneOffset;
        }
        if (offset == NoTimeZoneOffset) {
            offset = device.StandardOffset();
            stored.SetValue(offset);
        }
        return utc + offset;
    } catch (const std::exception& e) {
        LogError(LocalErrorPrefix, e.what());
        return device.LocalNow();
    }
}

}  // namespace Orvyn::Foundation
