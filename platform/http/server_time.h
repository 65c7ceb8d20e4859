#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/date_time.h"
#include "platform/http/http_client.h"

namespace Platform {

// The server's clock from a reply: the "Date" header ("ddd, dd MMM yyyy HH:mm:ss GMT"; the
// weekday and the zone are cut away unread, the rest must parse) plus "Age" seconds when
// that header is there. UTC kind. nullopt when "Date" is missing or does not parse, or
// "Age" is not a whole non-negative number; `why` then says which. Never throws, logs nothing.
std::optional<Engine::DateTime> ServerTimeFromHeaders(const HttpHeaders& headers, std::string* why = nullptr);

struct ConnectivityResult {
    // A successful reply that carried a usable server time.
    bool available = false;
    std::optional<Engine::DateTime> serverTime;
    HttpResponse response;
    std::string error;  // why not available
};

// One connectivity check: HEAD to the address with the time-out, redirects not followed (a
// redirect could hand the clock to an address nobody vetted). A success without a usable
// server time counts as not available. An address that is neither https nor loopback is
// refused with an error log and answered as not available, without any request. The
// callback runs on the main thread, never inside this call.
void CheckConnectivity(HttpClient& client, const std::string& url, int timeoutSeconds,
                       std::function<void(const ConnectivityResult&)> onDone);

}  // namespace Platform
