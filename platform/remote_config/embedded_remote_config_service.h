#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http_client.h"
#include "platform/remote_config/remote_config_service.h"

namespace Platform {

// Faults a fetch can be told to show, for tests and for trying the game's paths by hand.
enum class FetchFailureMode {
    None,
    Error,      // the fetch fails
    Throttled,  // the fetch fails as throttled, until throttleSeconds from now
    Pending,    // the fetch task ends (Faulted) while the status stays Pending
};

const char* FetchFailureModeName(FetchFailureMode mode);
// "none", "error", "throttled", "pending"; nullopt otherwise.
std::optional<FetchFailureMode> ParseFetchFailureMode(std::string_view name);

struct RemoteConfigOptions {
    // The values file is looked for in the data folder first, then in the assets folder.
    std::filesystem::path dataDir;
    std::filesystem::path assetsRoot;
    std::string fileName = "remote_config.json";
    // Non-empty: values come from this address (a JSON object of key to text) instead of
    // the file; needs the HTTP client given to the service.
    std::string endpoint;
    int timeoutSeconds = 10;
    // Frame-loop seconds (real time) between a fetch and its answer.
    double fetchDelaySeconds = 0.25;
    FetchFailureMode failureMode = FetchFailureMode::None;
    double throttleSeconds = 3600;
    DependencyStatus dependencyStatus = DependencyStatus::Available;
};

// The offline service: values from a JSON object in a file (a text value is taken as it
// is, any other value as its compact JSON text) or from an HTTP endpoint. A file that
// is missing in both places means the server has no values: the fetch succeeds and the
// defaults serve. An unreadable or malformed file or reply is a failed fetch with an
// error line; the values active before stay.
//
// While throttled (a throttled fetch's end time not reached on the device clock), every
// fetch fails as throttled. Callbacks refer to the service only weakly: destroying it
// drops what is still on its way. The fetch delay runs on the main-thread queue, so a
// service must not outlive an Engine::ResetEngine that happens while it fetches.
class EmbeddedRemoteConfigService : public RemoteConfigService {
public:
    // The client, when given, must outlive the service.
    explicit EmbeddedRemoteConfigService(RemoteConfigOptions options, HttpClient* http = nullptr);
    ~EmbeddedRemoteConfigService() override;
    EmbeddedRemoteConfigService(const EmbeddedRemoteConfigService&) = delete;
    EmbeddedRemoteConfigService& operator=(const EmbeddedRemoteConfigService&) = delete;

    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    bool SetDefaults(const Defaults& defaults, std::function<void(bool ok)> onDone = {}) override;
    void Fetch(Engine::TimeSpan cacheExpiration, std::function<void(FetchTaskResult)> onDone = {}) override;
    RemoteConfigInfo Info() const override;
    void Activate(std::function<void(bool changed)> onDone = {}) override;
    std::string GetString(std::string_view key) const override;

    // Test switches; they act on fetches started afterwards.
    void SetFetchDelay(double seconds);
    void SetFailureMode(FetchFailureMode mode);
    void SetThrottleSeconds(double seconds);
    void SetDependencyStatus(DependencyStatus status);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Platform
