/*
 * Serves remote configuration from a file or an HTTP endpoint through three maps: fetched, active
 * and defaults. Fetch queues a delayed Resolve, which answers at once for throttling, a set fault
 * or a fresh cache, and otherwise reads a source and hands its text to Apply. These paths end in
 * Finish, which records the status and calls the waiting callbacks. Activate then copies fetched
 * over active, and GetString reads active before defaults. The state sits in a shared object so
 * that delayed work and HTTP replies can hold it weakly and do nothing once the service is gone.
 */
#include "platform/remote_config/embedded_remote_config_service.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"
#include "engine/loop/main_thread.h"
#include "engine/loop/time.h"
#include "engine/time/clock.h"
#include "platform/http/url.h"

namespace Platform {

namespace {
using Values = std::map<std::string, std::string, std::less<>>;

// Runs the work on the main thread once this many seconds of the frame loop's real time
// have passed, checking once a frame, so headless runs follow their virtual clock.
void RunAfter(double seconds, std::function<void()> work) {
    // Posts a copy of itself again until the time is due. With a delay of 0.25 asked for at 10.0,
    // the work runs at the first check at or after 10.25.
    struct Waiter {
        double due;
        std::function<void()> work;
        void operator()() const {
            if (Engine::Time::realtimeSinceStartupAsDouble() >= due) work();
            else Engine::MainThread::Post(*this);
        }
    };
    // A negative delay counts as zero, and even then the work goes through the queue, so it does
    // not run inside the caller.
    Engine::MainThread::Post(Waiter{Engine::Time::realtimeSinceStartupAsDouble() + std::max(0.0, seconds), std::move(work)});
}
}  // namespace

const char* FetchFailureModeName(FetchFailureMode mode) {
    switch (mode) {
        case FetchFailureMode::None: return "none";
        case FetchFailureMode::Error: return "error";
        case FetchFailureMode::Throttled: return "throttled";
        case FetchFailureMode::Pending: return "pending";
    }
    return "none";
}

std::optional<FetchFailureMode> ParseFetchFailureMode(std::string_view name) {
    // Compares against FetchFailureModeName, so both directions share one spelling. A new mode
    // must be added to this list as well, or its name will not parse.
    for (auto mode : {FetchFailureMode::None, FetchFailureMode::Error, FetchFailureMode::Throttled, FetchFailureMode::Pending})
        if (name == FetchFailureModeName(mode)) return mode;
    return std::nullopt;
}

struct EmbeddedRemoteConfigService::State : std::enable_shared_from_this<State> {
    RemoteConfigOptions options;
    HttpClient* http = nullptr;

    Values defaults;
    Values active;
    Values fetched;
    bool fetchedWaiting = false;  // fetched since the last activation
    bool everSucceeded = false;

    RemoteConfigInfo info;
    bool inFlight = false;
    // Callbacks of the running fetch, including those of calls that joined it; Finish empties the
    // list.
    std::vector<std::function<void(FetchTaskResult)>> waiters;

    // The order of the checks matters: a throttle window still open comes first, then the set
    // fault, then the cache, and the source last. A set fault therefore shows even when cached
    // values are still fresh.
    void Resolve(Engine::TimeSpan cacheExpiration) {
        const Engine::DateTime now = Engine::Clocks::Device().UtcNow();
        // Refusing a fetch here does not move the end time. Throttled at 12:00 for 3600 seconds, a
        // fetch at 12:30 fails and the window still ends at 13:00; a fetch at exactly 13:00 goes
        // on to the checks below.
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled && now < info.throttledEndTime)
            return Finish(LastFetchStatus::Failure, FetchFailureReason::Throttled);
        switch (options.failureMode) {
            case FetchFailureMode::Throttled:
                info.throttledEndTime = now.AddSeconds(options.throttleSeconds);
                return Finish(LastFetchStatus::Failure, FetchFailureReason::Throttled);
            case FetchFailureMode::Error: return Finish(LastFetchStatus::Failure, FetchFailureReason::Error);
            case FetchFailureMode::Pending: return Finish(LastFetchStatus::Pending, FetchFailureReason::None);
            case FetchFailureMode::None: break;
        }
        // Answers from the last success without touching the values. With an expiration of 10
        // minutes, a fetch 4 minutes after the last success ends here and one after 12 minutes
        // reads the source again. everSucceeded keeps the unset fetchTime out of the sum.
        if (everSucceeded && cacheExpiration > Engine::TimeSpan::Zero() && now - info.fetchTime < cacheExpiration)
            return Finish(LastFetchStatus::Success, FetchFailureReason::None);

        // A set endpoint rules out the files altogether; a failed request does not fall back to
        // them.
        if (!options.endpoint.empty()) return FetchOverHttp();
        // The first folder that holds the file decides: if the file there cannot be read, the
        // fetch fails and the assets folder is not tried.
        for (const auto& folder : {options.dataDir, options.assetsRoot}) {
            if (folder.empty()) continue;
            const auto path = folder / options.fileName;
            if (!Engine::Files::Exists(path)) continue;
            auto text = Engine::Files::ReadAllText(path);
            if (!text) {
                Engine::Log::Error("Remote configuration: could not read " + path.string());
                return Finish(LastFetchStatus::Failure, FetchFailureReason::Error);
            }
            return Apply(*text, path.string());
        }
        // An empty object takes the normal success path, so the next Activate clears the active
        // values and GetString falls through to the defaults.
        return Apply("{}", "no values file");
    }

    void FetchOverHttp() {
        if (!http) {
            Engine::Log::Error("Remote configuration: an endpoint is set but no HTTP client was given");
            return Finish(LastFetchStatus::Failure, FetchFailureReason::Error);
        }
        // The reply may come after the service is destroyed; the weak pointer then fails to lock
        // and the reply is dropped.
        std::weak_ptr<State> weak = weak_from_this();
        // The redacted form is what reaches the log lines, here and in Apply.
        const std::string source = RedactUrl(options.endpoint);
        http->Get(options.endpoint, options.timeoutSeconds, [weak, source](const HttpResponse& response) {
            auto self = weak.lock();
            if (!self) return;
            if (!response.Succeeded()) {
                Engine::Log::Error("Remote configuration: the fetch from " + source + " failed (" +
                                   (response.status ? "HTTP status " + std::to_string(response.status) : response.error) +
                                   ")");
                return self->Finish(LastFetchStatus::Failure, FetchFailureReason::Error);
            }
            self->Apply(response.body, source);
        });
    }

    // Builds the new values in a local map and replaces fetched only at the end, so text that
    // fails a check leaves the earlier fetched values and fetchTime as they were.
    void Apply(const std::string& text, const std::string& source) {
        // Checked on the raw text, before a document exists whose nested values dump would have to
        // walk recursively.
        if (Engine::JsonDetail::ExceedsMaxDepth(text, false)) {
            Engine::Log::Error("Remote configuration: " + source + " is nested too deep");
            return Finish(LastFetchStatus::Failure, FetchFailureReason::Error);
        }
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            Engine::Log::Error("Remote configuration: " + source + " is not JSON: " + e.what());
            return Finish(LastFetchStatus::Failure, FetchFailureReason::Error);
        }
        if (!document.is_object()) {
            Engine::Log::Error("Remote configuration: " + source + " must hold a JSON object of keys and values");
            return Finish(LastFetchStatus::Failure, FetchFailureReason::Error);
        }
        Values values;
        // {"a": "x", "n": 5, "o": {"k": true}} gives the texts x, 5 and {"k":true}; a null becomes
        // the text null.
        for (const auto& [key, value] : document.items())
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        fetched = std::move(values);
        fetchedWaiting = true;
        everSucceeded = true;
        info.fetchTime = Engine::Clocks::Device().UtcNow();
        Finish(LastFetchStatus::Success, FetchFailureReason::None);
    }

    // Runs on the main thread inside a frame job: the callbacks may run at once.
    void Finish(LastFetchStatus status, FetchFailureReason reason) {
        info.lastFetchStatus = status;
        info.lastFetchFailureReason = reason;
        // Cleared, and the waiters moved out, before any callback runs: a callback may call Fetch,
        // which then starts a new fetch and adds to a fresh list instead of the one being walked.
        inFlight = false;
        // A status left at Pending also ends as Faulted.
        const FetchTaskResult result = status == LastFetchStatus::Success ? FetchTaskResult::Completed : FetchTaskResult::Faulted;
        auto callbacks = std::move(waiters);
        waiters.clear();
        // Keeps this state alive should a callback destroy the service.
        auto keep = shared_from_this();
        for (auto& callback : callbacks) callback(result);
    }
};

EmbeddedRemoteConfigService::EmbeddedRemoteConfigService(RemoteConfigOptions options, HttpClient* http)
    : state_(std::make_shared<State>()) {
    state_->options = std::move(options);
    state_->http = http;
}

EmbeddedRemoteConfigService::~EmbeddedRemoteConfigService() = default;

void EmbeddedRemoteConfigService::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    // Read now, so a status set before the callback runs does not change this answer.
    const DependencyStatus status = state_->options.dependencyStatus;
    Engine::MainThread::Post([status, onDone = std::move(onDone)] {
        if (onDone) onDone(status);
    });
}

bool EmbeddedRemoteConfigService::SetDefaults(const Defaults& defaults, std::function<void(bool ok)> onDone) {
    Values values;
    bool ok = true;
    for (const auto& [key, value] : defaults) {
        // emplace leaves an existing key alone: {"a", "1"} followed by {"a", "2"} keeps "1" and
        // makes the result false.
        if (!values.emplace(key, value).second) {
            Engine::Log::Error("Remote configuration: the default key '" + key + "' is given twice; the first value is kept");
            ok = false;
        }
    }
    state_->defaults = std::move(values);
    Engine::MainThread::Post([ok, onDone = std::move(onDone)] {
        if (onDone) onDone(ok);
    });
    return ok;
}

void EmbeddedRemoteConfigService::Fetch(Engine::TimeSpan cacheExpiration, std::function<void(FetchTaskResult)> onDone) {
    State& state = *state_;
    // Added before the inFlight test, so a joining call is answered with the running fetch. The
    // cacheExpiration of the joining call is not used.
    if (onDone) state.waiters.push_back(std::move(onDone));
    if (state.inFlight) return;
    state.inFlight = true;
    // Only the status changes here. The last failure reason must survive until Resolve, which
    // needs it to recognise an open throttle window.
    state.info.lastFetchStatus = LastFetchStatus::Pending;
    std::weak_ptr<State> weak = state_;
    RunAfter(state.options.fetchDelaySeconds, [weak, cacheExpiration] {
        if (auto self = weak.lock()) self->Resolve(cacheExpiration);
    });
}

RemoteConfigInfo EmbeddedRemoteConfigService::Info() const { return state_->info; }

void EmbeddedRemoteConfigService::Activate(std::function<void(bool changed)> onDone) {
    State& state = *state_;
    bool changed = false;
    if (state.fetchedWaiting) {
        // Compared before the copy. A new fetch that brought the same values reports false, though
        // it still counts as activated.
        changed = state.fetched != state.active;
        state.active = state.fetched;
        state.fetchedWaiting = false;
    }
    Engine::MainThread::Post([changed, onDone = std::move(onDone)] {
        if (onDone) onDone(changed);
    });
}

std::string EmbeddedRemoteConfigService::GetString(std::string_view key) const {
    // A key that is present with empty text counts as found, so it hides the default.
    if (auto it = state_->active.find(key); it != state_->active.end()) return it->second;
    if (auto it = state_->defaults.find(key); it != state_->defaults.end()) return it->second;
    return {};
}

// The delay is read as Fetch queues its work, so a fetch already waiting keeps its due time.
void EmbeddedRemoteConfigService::SetFetchDelay(double seconds) { state_->options.fetchDelaySeconds = seconds; }
void EmbeddedRemoteConfigService::SetFailureMode(FetchFailureMode mode) { state_->options.failureMode = mode; }
void EmbeddedRemoteConfigService::SetThrottleSeconds(double seconds) { state_->options.throttleSeconds = seconds; }
void EmbeddedRemoteConfigService::SetDependencyStatus(DependencyStatus status) { state_->options.dependencyStatus = status; }

}  // namespace Platform
