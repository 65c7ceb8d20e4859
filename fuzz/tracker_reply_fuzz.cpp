// The tracking service's reply to an upload, as any server (or a man in the middle of a
// plain-http loopback) may send it: any bytes as the body of a 200 answer. The first byte
// sets how many records wait. Only a confirmation ({"s":true,"a":"sync","c":"tracker",
// "d":{...}}) drops records, the count it names from the front (a count of none or past the
// queue empties it), and what stays is always the queue's tail, in order.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/engine.h"
#include "fuzz/fuzz_support.h"
#include "platform/http/scripted_http_client.h"
#include "platform/services.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"

using FuzzSupport::Require;
using Orvyn::TessaraSdk::Track::TsSdkTracker;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::ResetEngine();

    const std::string reply(FuzzSupport::Text(data + 1, size - 1));
    auto http = std::make_shared<Platform::ScriptedHttpClient>();
    http->SetResponder([&reply](const Platform::HttpRequest&) { return Platform::HttpResponse::Ok(reply); });
    Platform::Services::SetHttp(http);
    TsSdkTracker::SetEndpoint("http://127.0.0.1:9");

    TsSdkTracker& tracker = *TsSdkTracker::Instance();
    tracker.Initialise();
    const int waiting = 1 + data[0] % 40;
    std::string records;
    for (int i = 0; i < waiting; ++i) records += "order_complete|" + std::to_string(i) + "^";
    tracker.UpdateInPendingTracking(records);
    const std::vector<std::string> before = tracker.Trackings();
    Require(before.size() == static_cast<std::size_t>(waiting));

    // Past the first sync's delay: the batch goes out, and its answer comes a frame later.
    Engine::StepFrames(1, TsSdkTracker::SyncInterval + 1.0);
    if (http->Requests().empty()) tracker.SyncPendingTracking();
    Require(http->Requests().size() == 1);
    Engine::StepFrames(3);
    Require(!tracker.RequestInProgress());

    const std::vector<std::string>& after = tracker.Trackings();
    Require(after.size() <= before.size());
    Require(std::equal(after.begin(), after.end(), before.end() - static_cast<std::ptrdiff_t>(after.size())));

    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    const auto text = [&parsed](const char* key) {
        const auto it = parsed.find(key);
        return it != parsed.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const bool confirms = parsed.is_object() && parsed.contains("s") && parsed["s"].is_boolean() &&
                          parsed["s"].get<bool>() && text("c") == "tracker" && text("a") == "sync" &&
                          parsed.contains("d") && parsed["d"].is_object();
    if (!confirms) {
        Require(after.size() == before.size());
    } else {
        const auto& count = parsed["d"].find("sc");
        const bool named = count != parsed["d"].end() && count->is_number_integer() && count->get<std::int64_t>() > 0 &&
                           count->get<std::int64_t>() < static_cast<std::int64_t>(before.size());
        Require(after.size() == (named ? before.size() - static_cast<std::size_t>(count->get<std::int64_t>()) : 0u));
    }

    Platform::Services::SetHttp(nullptr);
    Engine::ResetEngine();
    return 0;
}
