/*
 * Fetches a Unix time over HTTP and stores it next to the game clock's reading. Start and a
 * regained focus after a pause both lead to Request, which sends a GET, and a HEAD if that GET
 * fails. Both routes end in OnReply, which parses the body and writes the two readings. The
 * callbacks go through Engine::BindTo with this component as owner, because they use its members.
 */
#include "foundation/time/time_validator.h"

#include <memory>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "foundation/time/custome_timer.h"
#include "platform/http/http_client.h"
#include "platform/services.h"

namespace Orvyn::Foundation {

void TimeValidator::Init() {
    initialised_ = true;
    Request();
}

void TimeValidator::OnApplicationPause(bool paused) {
    if (paused) paused_ = true;
}

// Focus alone sends nothing: a pause must come first, and clearing paused_ gives one request per
// pause. Focus before Init returns with paused_ still set, so that pause still counts at the next
// focus after Init.
void TimeValidator::OnApplicationFocus(bool focused) {
    if (!focused || !initialised_ || !paused_) return;
    paused_ = false;
    Request();
}

void TimeValidator::Request() {
    std::shared_ptr<Platform::HttpClient> http = Platform::Services::Http();
    if (!http) {
        Engine::Log::Warning(NoHttpWarning);
        return;
    }
    const std::string url = _URL;
    const int timeout = _timeOutInSeconds;
    auto onReply = [this, url, timeout](const Platform::HttpResponse& reply) {
        if (reply.Succeeded()) {
            OnReply(reply.body);
            return;
        }
        std::shared_ptr<Platform::HttpClient> client = Platform::Services::Http();
        if (!client) return;
        // The fallback request only probes the address; the failed GET's body is what is read.
        std::string failedBody = reply.body;
        client->Head(url, timeout,
                     Engine::BindTo(this, [this, failedBody](const Platform::HttpResponse&) { OnReply(failedBody); }));
    };
    http->Get(url, timeout, Engine::BindTo(this, std::move(onReply)));
}

std::optional<std::int64_t> TimeValidator::ReadUnixTime(std::string_view body) {
    // With exceptions off, broken JSON gives a discarded value, which fails the object test below.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto found = json.find("unixtime");
    if (found == json.end() || !found->is_number_integer()) return std::nullopt;
    // Above INT64_MAX the signed read would wrap; 2^63 would come out negative.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        return std::nullopt;
    return found->get<std::int64_t>();
}

void TimeValidator::OnReply(const std::string& body) {
    std::optional<std::int64_t> server = ReadUnixTime(body);
    // An unreadable reply leaves both readings as they were, so the stored pair belongs to one
    // reply.
    if (!server) return;
    lastServerUnixTime_ = server;
    lastClockUnixTime_ = CustomeTimer::GetCurrentUtcTime().ToUnixTimeSeconds();
}

}  // namespace Orvyn::Foundation
