/*
 * Reads a server clock out of reply headers and builds a connectivity check on it.
 * CheckConnectivity vets the address, sends one HEAD request and sorts the reply into failure,
 * status of 300 or more, or success. Only a success goes on to ServerTimeFromHeaders, whose reason
 * text becomes the error of the result.
 */
#include "platform/http/server_time.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/loop/main_thread.h"
#include "platform/http/url.h"

namespace Platform {

std::optional<Engine::DateTime> ServerTimeFromHeaders(const HttpHeaders& headers, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<Engine::DateTime> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const auto date = headers.Get("Date");
    if (!date) return fail("the reply has no Date header");
    // "Sun, 20 Dec 2026 05:10:00 GMT": five characters of weekday, comma and blank in front,
    // three of zone behind; the blank left before the zone is white space, as a lenient
    // date reader would take it.
    if (date->size() <= 8) return fail("the Date header does not parse");
    // The 29 characters of the example leave 21, "20 Dec 2026 05:10:00 " with its last blank,
    // which the loop then trims.
    std::string_view core = std::string_view(*date).substr(5, date->size() - 8);
    while (!core.empty() && core.back() == ' ') core.remove_suffix(1);
    auto parsed = Engine::Culture::ParseDateExact(core, "dd MMM yyyy HH:mm:ss");
    if (!parsed) return fail("the Date header does not parse");
    // Stamps the kind without shifting the time, as the zone was cut away.
    Engine::DateTime time = Engine::DateTime::SpecifyKind(*parsed, Engine::DateTimeKind::Utc);
    if (const auto age = headers.Get("Age")) {
        const auto seconds = Engine::Culture::ParseInt64(*age);
        // Up to 365 days, 31536000 seconds, is accepted. A Date of 05:10:00 with an Age of 90
        // gives 05:11:30.
        if (!seconds || *seconds < 0 || *seconds > 365LL * 24 * 3600) return fail("the Age header is not a number of seconds");
        time = time.AddSeconds(static_cast<double>(*seconds));
    }
    return time;
}

void CheckConnectivity(HttpClient& client, const std::string& url, int timeoutSeconds,
                       std::function<void(const ConnectivityResult&)> onDone) {
    if (!IsTrustedClockEndpoint(url)) {
        Engine::Log::Error("Connectivity: refused the check address '" + RedactUrl(url) +
                           "': the game clock trusts only https or this machine");
        Engine::MainThread::Post([onDone = std::move(onDone)] {
            ConnectivityResult result;
            result.response = HttpResponse::ConnectionFailure("address refused");
            result.error = "address refused";
            if (onDone) onDone(result);
        });
        return;
    }
    HttpRequest request = HttpRequest::Head(url, timeoutSeconds);
    request.followRedirects = false;
    client.Send(std::move(request), [onDone = std::move(onDone)](const HttpResponse& response) {
        ConnectivityResult result;
        result.response = response;
        if (!response.Succeeded()) {
            result.error = response.outcome == HttpOutcome::HttpError ? "HTTP status " + std::to_string(response.status)
                                                                       : response.error;
        } else if (response.status >= 300) {
            result.error = "HTTP status " + std::to_string(response.status);
        } else {
            // The error is written only when no time is found, so here it stays empty exactly when
            // the result is available.
            result.serverTime = ServerTimeFromHeaders(response.headers, &result.error);
            result.available = result.serverTime.has_value();
        }
        if (onDone) onDone(result);
    });
}

}  // namespace Platform
