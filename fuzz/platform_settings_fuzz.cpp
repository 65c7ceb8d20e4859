// "platform.json" as a player or a tool may leave it in the data folder: any bytes through the
// settings' reader and its "sdk" section through the SDK's options. Whatever the text, every
// value read stays in its range: seconds never below 0, an error status only from 400 to 599,
// a tracking address only https or this machine.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/http/url.h"
#include "platform/sdk/embedded_sdk_options.h"
#include "platform/settings/platform_settings.h"

using FuzzSupport::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    // The defaults name the data folder: this process's own, never the player's.
    FuzzSupport::FreshDataFolder();
    const Platform::PlatformSettings settings = Platform::PlatformSettings::FromText(FuzzSupport::Text(data, size));

    const Platform::LocalBackendBehaviour backend = settings.BackendBehaviour();
    Require(backend.delaySeconds >= 0);
    Require(backend.errorStatus == 0 || (backend.errorStatus >= 400 && backend.errorStatus <= 599));
    Require(settings.HttpTimeoutSeconds() > 0);
    const std::string tracking = settings.Endpoints().tracking;
    if (!tracking.empty()) {
        const auto url = Platform::Url::Parse(tracking);
        Require(url && (url->IsHttps() || Platform::IsLoopbackHost(url->host)));
    }
    const Platform::RemoteConfigOptions remote = settings.RemoteConfig();
    Require(remote.fetchDelaySeconds >= 0 && remote.throttleSeconds >= 0);

    const auto sdk = Platform::Sdk::EmbeddedSdkOptions::FromJson(settings.Section("sdk"));
    Require(sdk.callbackLatencySeconds >= 0 && sdk.ads.loadSeconds >= 0 && sdk.ads.playSeconds >= 0);
    // The section read on its own (as a JSON text of any shape) takes the same path.
    const auto whole = Platform::Sdk::EmbeddedSdkOptions::FromJson(settings.Document());
    Require(whole.callbackLatencySeconds >= 0);
    return 0;
}
