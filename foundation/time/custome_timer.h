#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/development/i_development_manager.h"

namespace Orvyn::Foundation {

// The game clock's process-wide state, in one object so tests can reset it.
struct CustomeTimerState {
    // Server UTC time of the last successful connectivity check; the minimum date until then.
    Engine::DateTime startTime;
    // Monotonic reading, whole seconds, taken when startTime was set; 0 until then.
    std::int64_t startTick = 0;
    // False after SetTickTime could not read the monotonic clock: the anchor then has a
    // server time without a matching reading, and reads answer with the device clock until
    // the next anchoring succeeds.
    bool tickValid = true;
    // The developer time-forwarding switch; none means off.
    std::shared_ptr<const IDevelopmentManager> developmentManager;
};

// The one clock of the game: the server time of the last successful connectivity check, run
// on with the phone's monotonic clock, so moving the device clock moves nothing. Local time
// is that UTC time plus the zone offset captured on the first local read and kept in the
// preferences ("UserTimeZoneOffset"); a later change of zone or daylight saving is ignored,
// so every local day of the game follows the first offset.
//
// The connectivity check anchors it on every success: it writes startTime, then calls
// SetTickTime. Reads never throw: when the monotonic clock cannot be read the failure is
// logged and the device clock answers. Main thread only.
class CustomeTimer {
    static inline CustomeTimerState state_{};

public:
    CustomeTimer() = delete;

    static constexpr std::string_view TimeZoneOffsetKey = "UserTimeZoneOffset";
    // The stored offset before one has been captured.
    static constexpr Engine::TimeSpan NoTimeZoneOffset = Engine::TimeSpan(-1);

    // The anchor, as fields of the state object (see CustomeTimerState).
    static inline Engine::DateTime& startTime = state_.startTime;
    static inline std::int64_t& startTick = state_.startTick;

    // Stores the current monotonic reading, in whole seconds, as the anchor's tick. Called
    // right after startTime has been written.
    static void SetTickTime();
    // The server-anchored UTC time (the device's UTC time while developer time forwarding is on).
    static Engine::DateTime GetCurrentUtcTime();
    // The player's local time: the UTC time plus the captured offset (the device's local time
    // while developer time forwarding is on). The first call captures the offset.
    static Engine::DateTime GetCurrentTime();
    // The monotonic reading in whole seconds (milliseconds / 1000, truncated); 0, logged, when
    // the monotonic clock cannot be read.
    static std::int64_t GetCurrentSystemTickTime();

    // Zones span UTC-12:00 to UTC+14:00; a stored offset beyond 14 hours either way is
    // refused and captured again from the device.
    static constexpr Engine::TimeSpan MaxTimeZoneOffset = Engine::TimeSpan(14 * Engine::TimeSpan::TicksPerHour);
    static constexpr bool IsPlausibleOffset(Engine::TimeSpan offset) {
        return offset.Ticks() >= -MaxTimeZoneOffset.Ticks() && offset <= MaxTimeZoneOffset;
    }

    // The offset kept in the preferences; NoTimeZoneOffset until captured.
    static const PersistantVariable<Engine::TimeSpan>& UserTimeZoneOffSet();

    static void SetDevelopmentManager(std::shared_ptr<const IDevelopmentManager> manager);
    static bool IsTimeForwardingEnabled();

    static CustomeTimerState& State() { return state_; }
    // Back to the process-start state (no anchor, no developer switch). The stored offset is
    // a preference and stays.
    static void Reset() { state_ = CustomeTimerState{}; }

    // The log texts, byte for byte.
    static constexpr std::string_view UtcErrorPrefix = "CustomeTImer GetCurrentUtcTime : ";
    static constexpr std::string_view LocalErrorPrefix = "CustomeTImer GetCurrentTime : ";
    static constexpr std::string_view TickErrorPrefix = "CustomeTImer SetTickTime : ";
    static constexpr std::string_view ReadingErrorPrefix = "CustomeTImer GetCurrentSystemTickTime : ";
    static constexpr std::string_view ImplausibleOffsetWarning =
        "[CustomeTimer] Stored UserTimeZoneOffset {0} is beyond 14 hours; using the device's offset";
    static constexpr std::string_view IncompleteAnchorError =
        "the last anchor has no monotonic reading; using the device clock";
};

}  // namespace Orvyn::Foundation
