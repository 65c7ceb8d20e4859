/*
 * Gathers connectivity queries, answers them together from one check and sets the game clock from
 * the reply. CheckConnection queues a query and starts CheckRoutine when none is running; the
 * routine makes up to two attempts, polls each one frame by frame and passes the outcome to
 * OnInternetCheckComplete. That method answers the queue first and updates the popup last. The
 * action stored by IsInternetAvailable outlives failed checks, which is how the popup's retry
 * button can still run it.
 */
#include "persistence/connectivity/internet_checker.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/main_thread.h"
#include "foundation/time/custome_timer.h"
#include "platform/http/server_time.h"
#include "platform/http/url.h"
#include "platform/services.h"
#include "platform/settings/platform_settings.h"

namespace Orvyn::Persistence {

// Shared by the waiting routine and the reply's callback. The callback writes result before done,
// so a routine that sees done reads a complete result.
struct InternetChecker::Attempt {
    bool done = false;
    Platform::ConnectivityResult result;
};

void InternetChecker::SetEndpoint(const Platform::PlatformSettings& settings) { _URL = settings.Endpoints().connectivity; }

void InternetChecker::CheckConnection(const InternetCheckHandlePtr& query) {
    if (!query) return;
    bool queued = false;
    for (const auto& waiting : _concurrentDistinctQueries) queued = queued || waiting->Equals(*query);
    if (!queued) _concurrentDistinctQueries.push_back(query);
    if (IsChecking()) return;
    _checkRoutine = StartCoroutine(CheckRoutine());
}

void InternetChecker::IsInternetAvailable(Action onInternetAvailable) {
    _onInternetAvailable = std::move(onInternetAvailable);
    auto onChecked = Engine::BindTo(this, [this](InternetCheckHandle& query) {
        // Offline, the action stays stored for the retry button.
        if (!query.IsConnectionAvailable()) return;
        // Taken out before the call, so an action that calls IsInternetAvailable again keeps the
        // one it stores. The null is needed because a moved-from std::function has an unspecified
        // value.
        Action action = std::move(_onInternetAvailable);
        _onInternetAvailable = nullptr;
        // Two calls during one check queue two queries but leave one action; the first answer runs
        // it and the second finds none.
        if (action) action();
    });
    CheckConnection(InternetCheckHandle::Make(Engine::Ref<Engine::Object>(this), std::move(onChecked), true));
}

void InternetChecker::RetryConnection() {
    // Storing the same action again keeps it for a further retry if this check fails too. With
    // none stored, the check still runs and can hide the popup.
    Action stored = _onInternetAvailable;
    IsInternetAvailable(std::move(stored));
}

void InternetChecker::InternetAvailable() {
    CheckConnection(InternetCheckHandle::Make(Engine::Ref<Engine::Object>(this), nullptr, true));
}

void InternetChecker::StartInternetCheck() { StartCoroutine(CheckInternet()); }

Engine::Routine InternetChecker::CheckInternet() {
    for (;;) {
        // The wait comes first: with the default 30, the first periodic check starts about 30
        // seconds after StartInternetCheck.
        co_await Engine::WaitForSeconds(static_cast<double>(_timeBetweenCheck));
        InternetAvailable();
    }
}

bool InternetChecker::IsChecking() const {
    // A check stopped from outside (its object deactivated) must not block every later one.
    return _checkRoutine && _checkRoutine.IsRunning();
}

void InternetChecker::OnInternetCheckComplete(bool available) {
    // First, so that an answer's callback may start the next check.
    _checkRoutine = {};
    // Emptied before the callbacks run, so a query they add waits for the next check instead of
    // changing the list being walked.
    const std::vector<InternetCheckHandlePtr> queries = FlushQueries();
    SendResponseToQueries(available, queries);
    SetInternetCheckPopupState(available, queries);
}

std::vector<InternetCheckHandlePtr> InternetChecker::FlushQueries() { return std::exchange(_concurrentDistinctQueries, {}); }

void InternetChecker::SendResponseToQueries(bool available, const std::vector<InternetCheckHandlePtr>& queries) {
    for (const auto& query : queries) SendResponseToQuery(*query, available);
}

void InternetChecker::SendResponseToQuery(InternetCheckHandle& query, bool available) {
    // Set before the early return, because a source without a callback, such as InternetAwaiter,
    // learns the answer by polling the handle.
    query.SetConnectionStatus(available);
    if (!query.SourceObject() || !query.OnCheckDone()) return;
    // One failing listener must not leave the others unanswered.
    try {
        query.OnCheckDone()(query);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[InternetChecker] A connectivity answer's callback failed: ") + error.what());
    } catch (...) {
        Engine::Log::Error("[InternetChecker] A connectivity answer's callback failed");
    }
}

bool InternetChecker::DoesAnyQueriesRequireShowingPopup(const std::vector<InternetCheckHandlePtr>& queries) {
    for (const auto& query : queries) {
        if (query->ShowPopup()) return true;
    }
    return false;
}

void InternetChecker::SetInternetCheckPopupState(bool available, const std::vector<InternetCheckHandlePtr>& queries) {
    INetworkErrorPopup* popup = _networkErrorPopup.get();
    if (!available && DoesAnyQueriesRequireShowingPopup(queries)) {
        if (!popup) {
            Engine::Log::Warning("[InternetChecker] The connection is down and there is no network error popup to show");
            return;
        }
        // Showing an open popup again would count a second opening and unlock a retry button that
        // is still locked.
        if (popup->IsPopupActive()) return;
        if (Foundation::ITessaraSdkAnalyticsHandler* analytics = _sdkAnalyticsHandler.get())
            analytics->OnPopupOpenInCoreGame(true);
        NetworkErrorRetry retry;
        retry.retry = Engine::BindTo(this, &InternetChecker::RetryConnection);
        retry.lockSeconds = _timeOutInSeconds;
        popup->ShowView(std::move(retry));
    } else if (available && popup && popup->IsPopupActive()) {
        // A successful check closes the popup even when none of its queries asked for one.
        popup->HideView();
    }
}

// The clock's anchor is the pair (server time, monotonic reading), written in this order.
void InternetChecker::AnchorGameClock(Engine::DateTime serverTime) {
    LastCheckTime = serverTime;
    Foundation::CustomeTimer::startTime = serverTime;
    Foundation::CustomeTimer::SetTickTime();
}

Engine::Routine InternetChecker::CheckRoutine() {
    // Copies, so that both attempts use the same address and time-out even if the fields change
    // while the routine waits.
    const std::string url = _URL;
    const int timeoutSeconds = _timeOutInSeconds;
    std::shared_ptr<Attempt> first = SendAttempt(url, timeoutSeconds);
    while (!first->done) co_await Engine::NextFrame{};
    bool available = TakeAttempt(*first);
    // A refused address stays refused: asking again would only repeat the refusal.
    if (!available && Platform::IsTrustedClockEndpoint(url)) {
        // With the default 5 second time-out, two attempts that both time out keep the queries
        // waiting for about 10 seconds.
        std::shared_ptr<Attempt> second = SendAttempt(url, timeoutSeconds);
        while (!second->done) co_await Engine::NextFrame{};
        available = TakeAttempt(*second);
    }
    OnInternetCheckComplete(available);
}

std::shared_ptr<InternetChecker::Attempt> InternetChecker::SendAttempt(const std::string& url, int timeoutSeconds) {
    auto attempt = std::make_shared<Attempt>();
    // The reply of a check whose routine is gone (the checker destroyed) lands nowhere.
    std::weak_ptr<Attempt> target = attempt;
    auto onDone = [target](const Platform::ConnectivityResult& result) {
        if (auto waiting = target.lock()) {
            waiting->result = result;
            waiting->done = true;
        }
    };
    const std::shared_ptr<Platform::HttpClient> client = Platform::Services::Http();
    if (!client) {
        Engine::Log::Error("[InternetChecker] No HTTP client is installed; the connectivity check fails");
        // Posted rather than called, so the failure reaches the attempt through the main thread's
        // queue and the routine handles it like a real reply.
        Engine::MainThread::Post([onDone] {
            Platform::ConnectivityResult result;
            result.error = "no HTTP client";
            onDone(result);
        });
        return attempt;
    }
    Platform::CheckConnectivity(*client, url, timeoutSeconds, std::move(onDone));
    return attempt;
}

bool InternetChecker::TakeAttempt(const Attempt& attempt) {
    const Platform::ConnectivityResult& result = attempt.result;
    if (result.available && result.serverTime) {
        AnchorGameClock(*result.serverTime);
        return true;
    }
    // Warns where the request itself went through with a status below 300; other failures return
    // false without a log line here.
    if (result.response.Succeeded() && result.response.status < 300) {
        Engine::Log::Warning("[InternetChecker] The connectivity reply gives no server time (" + result.error +
                             "); the request counts as failed");
    }
    return false;
}

}  // namespace Orvyn::Persistence
