// The remote configuration as its values file ("remote_config.json", first byte even) or as
// the body of the endpoint's answer (odd) may bring it: any bytes. A fetch of a JSON object
// completes and serves each key's text; anything else fails with the values active before
// left as they were, and never a fault.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/loop/engine.h"
#include "fuzz/fuzz_support.h"
#include "platform/http/scripted_http_client.h"
#include "platform/remote_config/embedded_remote_config_service.h"

using FuzzSupport::Require;
using Platform::FetchTaskResult;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    const std::filesystem::path& folder = FuzzSupport::FreshDataFolder();
    Engine::ResetEngine();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));
    const bool overHttp = data[0] % 2 == 1;

    Platform::ScriptedHttpClient http;
    http.SetResponder([&text](const Platform::HttpRequest&) { return Platform::HttpResponse::Ok(text); });
    Platform::RemoteConfigOptions options;
    options.dataDir = folder;
    options.fetchDelaySeconds = 0;
    if (overHttp)
        options.endpoint = "http://127.0.0.1:9/remote-config";
    else
        FuzzSupport::WriteFile(folder / options.fileName, text);
    Platform::EmbeddedRemoteConfigService service(options, &http);
    service.SetDefaults({{"EnergyConfig", "default"}});

    std::optional<FetchTaskResult> result;
    service.Fetch(Engine::TimeSpan::Zero(), [&result](FetchTaskResult r) { result = r; });
    for (int frame = 0; frame < 4 && !result; ++frame) Engine::StepFrames(1);
    Require(result.has_value());
    bool activated = false;
    service.Activate([&activated](bool) { activated = true; });
    Engine::StepFrames(1);
    Require(activated);

    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (*result == FetchTaskResult::Faulted) {
        Require(service.GetString("EnergyConfig") == "default");
    } else {
        Require(document.is_object());
        for (const auto& [key, value] : document.items())
            Require(service.GetString(key) == (value.is_string() ? value.get<std::string>() : value.dump()));
    }
    Engine::ResetEngine();
    return 0;
}
