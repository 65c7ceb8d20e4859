#include "platform/platform_runtime.h"

#include "engine/core/log.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/phone/desktop_phone_services.h"
#include "platform/remote_config/embedded_remote_config_service.h"
#include "platform/services.h"

namespace Platform {

PlatformRuntime::PlatformRuntime(const Options& options) : settings_(PlatformSettings::Load(options.dataDir, options.configFile)) {
    if (settings_.UseLocalBackend()) {
        backend_ = std::make_unique<LocalBackend>(settings_.AssetsRoot(), settings_.BackendBehaviour());
        if (backend_->Start()) {
            settings_.PointAt(*backend_);
        } else {
            Engine::Log::Error("The local backend could not start; the game runs without its services");
            backend_.reset();
        }
    }
    http_ = std::make_shared<NetworkHttpClient>(settings_.HttpOptions());
    Services::SetHttp(http_);
    Services::SetRemoteConfig(std::make_shared<EmbeddedRemoteConfigService>(settings_.RemoteConfig(), http_.get()));
    DesktopPhoneOptions phone;
    phone.versionText = options.versionText;
    phone.buildVersion = options.buildVersion;
    phone.openLinksOnDesktop = options.windowed;
    Services::SetPhone(std::make_shared<DesktopPhoneServices>(phone));
}

PlatformRuntime::~PlatformRuntime() {
    Services::Reset();
    if (http_) http_->Shutdown();
    http_.reset();
    if (backend_) backend_->Stop();
    backend_.reset();
}

}  // namespace Platform
