#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace Platform {

// Whether the remote services can run on this device.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,  // what a status holds before any check
};

const char* DependencyStatusName(DependencyStatus status);
// Exact names as DependencyStatusName writes them; nullopt otherwise.
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

const char* LastFetchStatusName(LastFetchStatus status);

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    // Until when fetches are refused; meaningful after a throttled fetch (UTC).
    Engine::DateTime throttledEndTime;
    // When the last successful fetch finished (device clock, UTC); MinValue before any.
    Engine::DateTime fetchTime;
};

// How the fetch task itself ended, apart from the status in RemoteConfigInfo.
enum class FetchTaskResult { Completed, Faulted, Canceled };

const char* FetchTaskResultName(FetchTaskResult result);

// Remote configuration: defaults, fetched values, active values. Fetched values are held
// apart until Activate makes them the ones GetString reads. Every callback runs on the main
// thread in a later frame, never inside the call that asked for it. Main thread only.
class RemoteConfigService {
public:
    using Defaults = std::vector<std::pair<std::string, std::string>>;

    virtual ~RemoteConfigService() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;

    // Replaces the defaults. A key given twice is an error: logged, the first value kept,
    // and false returned and passed to the callback; the other keys are set all the same.
    virtual bool SetDefaults(const Defaults& defaults, std::function<void(bool ok)> onDone = {}) = 0;

    // Fetches the values unless the last successful fetch is younger than cacheExpiration
    // (zero always fetches). While a fetch runs the status is Pending and a second call
    // joins it. The callback gets how the task ended; RemoteConfigInfo tells the rest.
    virtual void Fetch(Engine::TimeSpan cacheExpiration, std::function<void(FetchTaskResult)> onDone = {}) = 0;

    virtual RemoteConfigInfo Info() const = 0;

    // Makes the fetched values active. The callback gets whether the active values changed;
    // false when nothing new was fetched since the last activation.
    virtual void Activate(std::function<void(bool changed)> onDone = {}) = 0;

    // The active value, else the default, else "".
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace Platform
