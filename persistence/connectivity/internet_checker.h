#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/connectivity/i_network_error_popup.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/connectivity/internet_check_handle.h"

namespace Platform {
class PlatformSettings;
}

namespace Orvyn::Persistence {

// The gate of everything that needs the network, and the source of the game clock. A check
// is a HEAD request to the configured address; a reply with a usable "Date" (plus "Age")
// means online, and its time re-anchors the game clock. Every query that arrives while a
// check runs is answered by that check, so a frame full of queries costs one request, or
// two: a failed request is retried once at once. While checks fail the network error popup
// blocks the game; only a successful check hides it.
//
// A reply without a usable server time counts as a failed request: the clock is never
// anchored on a guess, and the queries are answered all the same. The address must be https
// unless it is this machine, since the clock trusts whatever the reply says.
//
// Main thread only: the requests' results come back through the frame loop.
class InternetChecker : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // ---- Set by the scene builder ----
    Engine::Ref<INetworkErrorPopup> _networkErrorPopup;
    // Each request's time-out, and the retry button's lock after a press (plus one second).
    int32_t _timeOutInSeconds = 5;
    std::string _URL;
    // The period of the connectivity loop.
    float _timeBetweenCheck = 30.0f;
    // Counts the popup's automatic openings; none: they go uncounted.
    Engine::Ref<Foundation::ITessaraSdkAnalyticsHandler> _sdkAnalyticsHandler;

    // The server time of the last successful check; the minimum date before the first.
    Engine::DateTime LastCheckTime;

    int32_t TimeOutInSeconds() const { return _timeOutInSeconds; }
    // The connectivity address of the platform settings.
    void SetEndpoint(const Platform::PlatformSettings& settings);

    // Queues the query; starts a check unless one runs. The answer arrives in a later frame.
    void CheckConnection(const InternetCheckHandlePtr& query);
    // Runs the action once a check succeeds. Until then it stays stored (replacing any
    // action stored before) for the popup's retry button.
    void IsInternetAvailable(Action onInternetAvailable);
    // A check that runs the stored action, if any, on success.
    void RetryConnection();
    // The connectivity loop's query: its answer only drives the popup.
    void InternetAvailable();

    // The connectivity loop, for the life of the component.
    void StartInternetCheck();
    Engine::Routine CheckInternet();

    bool IsChecking() const;
    size_t WaitingQueries() const { return _concurrentDistinctQueries.size(); }
    bool HasStoredAction() const { return static_cast<bool>(_onInternetAvailable); }

private:
    struct Attempt;

    void OnInternetCheckComplete(bool available);
    std::vector<InternetCheckHandlePtr> FlushQueries();
    static void SendResponseToQueries(bool available, const std::vector<InternetCheckHandlePtr>& queries);
    static void SendResponseToQuery(InternetCheckHandle& query, bool available);
    static bool DoesAnyQueriesRequireShowingPopup(const std::vector<InternetCheckHandlePtr>& queries);
    void SetInternetCheckPopupState(bool available, const std::vector<InternetCheckHandlePtr>& queries);
    void AnchorGameClock(Engine::DateTime serverTime);

    Engine::Routine CheckRoutine();
    static std::shared_ptr<Attempt> SendAttempt(const std::string& url, int timeoutSeconds);
    // True when the attempt succeeded (the clock is then anchored).
    bool TakeAttempt(const Attempt& attempt);

    // In arrival order, each query object once.
    std::vector<InternetCheckHandlePtr> _concurrentDistinctQueries;
    Engine::Coroutine _checkRoutine;
    Action _onInternetAvailable;
};

}  // namespace Orvyn::Persistence
