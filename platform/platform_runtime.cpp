/*
 * Brings up the outside services in dependency order and takes them down again. The settings load
 * first, and a started loopback backend changes them before the HTTP client, remote configuration,
 * cloud, SDK and store options are read from them. The finished services go into the Services
 * registry, while the runtime keeps its own hold on the client and the backend so that the
 * destructor can stop both in a set order.
 */
#include "platform/platform_runtime.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/cloud/embedded_cloud_service.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/phone/desktop_phone_services.h"
#include "platform/remote_config/embedded_remote_config_service.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"
#include "platform/store/embedded_store_service.h"

namespace Platform {

namespace {
// The "cloud" section of the settings: {"titleId": "...", "latencyFrames": 1,
// "latencySeconds": 0.0, "unavailable": false}. Values of the wrong kind are ignored with a
// warning, the defaults stay.
EmbeddedCloudOptions CloudOptions(const nlohmann::json& section) {
    EmbeddedCloudOptions options;
    // Copies one key into its option. The check runs before get_to because get_to throws on a
    // value of another kind; a missing key leaves the default without a warning.
    auto read = [&](const char* key, auto& target, auto check) {
        auto it = section.find(key);
        if (it == section.end()) return;
        if (!check(*it)) {
            Engine::Log::Warning(std::string("platform settings: cloud.") + key + " has the wrong kind of value; ignored");
            return;
        }
        it->get_to(target);
    };
    read("titleId", options.titleId, [](const nlohmann::json& j) { return j.is_string(); });
    // Whole numbers from 0 up pass: 2 is taken, while 2.0, -1 and "2" are each ignored with the
    // warning.
    read("latencyFrames", options.latency.frames, [](const nlohmann::json& j) { return j.is_number_integer() && j.get<int64_t>() >= 0; });
    read("latencySeconds", options.latency.seconds, [](const nlohmann::json& j) { return j.is_number() && j.get<double>() >= 0; });
    read("unavailable", options.unavailable, [](const nlohmann::json& j) { return j.is_boolean(); });
    return options;
}
}  // namespace

PlatformRuntime::PlatformRuntime(const Options& options) : settings_(PlatformSettings::Load(options.dataDir, options.configFile)) {
    if (settings_.UseLocalBackend()) {
        backend_ = std::make_unique<LocalBackend>(settings_.AssetsRoot(), settings_.BackendBehaviour());
        backend_->SetRemoteConfigFile(settings_.DataDir() / settings_.RemoteConfig().fileName);
        if (backend_->Start()) {
            // Has to come before HttpOptions and RemoteConfig are read below, since those are
            // taken from the settings as they stand at that moment.
            settings_.PointAt(*backend_);
        } else {
            Engine::Log::Error("The local backend could not start; the game runs without its services");
            // Leaves backend() null and the settings as they were loaded; the remaining services
            // are still installed.
            backend_.reset();
        }
    }
    http_ = std::make_shared<NetworkHttpClient>(settings_.HttpOptions());
    Services::SetHttp(http_);
    // The service gets a bare pointer to the client, so http_ must stay alive until the service is
    // gone.
    Services::SetRemoteConfig(std::make_shared<EmbeddedRemoteConfigService>(settings_.RemoteConfig(), http_.get()));
    DesktopPhoneOptions phone;
    phone.versionText = options.versionText;
    phone.buildVersion = options.buildVersion;
    phone.openLinksOnDesktop = options.windowed;
    Services::SetPhone(std::make_shared<DesktopPhoneServices>(phone));
    Services::SetCloud(std::make_shared<EmbeddedCloudService>(CloudOptions(settings_.Section("cloud"))));
    Sdk::EmbeddedSdkOptions sdk = Sdk::EmbeddedSdkOptions::FromJson(settings_.Section("sdk"));
    // Set after FromJson, so the run's own options win over whatever the section gave for these
    // fields.
    sdk.windowed = options.windowed;
    sdk.dataDir = settings_.DataDir();
    sdk.keepCalls = false;
    Services::SetSdk(std::make_shared<Sdk::EmbeddedSdk>(std::move(sdk)));
    EmbeddedStoreOptions store = EmbeddedStoreOptions::FromJson(settings_.Section("store"));
    store.windowed = options.windowed;
    Services::SetStore(std::make_shared<EmbeddedStoreService>(std::move(store)));
}

PlatformRuntime::~PlatformRuntime() {
    // Lets go of the services first, because the remote configuration service holds a bare pointer
    // to the client released below.
    Services::Reset();
    // Shut down explicitly: the reset below drops only this object's share, and the client must be
    // done before the backend it talks to stops.
    if (http_) http_->Shutdown();
    http_.reset();
    if (backend_) backend_->Stop();
    backend_.reset();
}

}  // namespace Platform
