#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings/platform_settings.h"

namespace Platform {

class LocalBackend;
class NetworkHttpClient;

// The outside services of one run of the game: reads the platform settings, starts the
// loopback backend when the settings ask for it (the default) and points the endpoints at
// it, and installs the HTTP client, remote configuration, phone, cloud, SDK and store services
// in Services.
// Destroyed in the reverse order: services first, then the client's workers, then the
// backend.
class PlatformRuntime {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::optional<std::filesystem::path> configFile;
        // A desktop session: links may open in the desktop's browser, the store asks the
        // player on its own sheet, and the SDK's adverts are drawn for the player to close.
        bool windowed = false;
        std::string versionText = "1.0.0";
        int buildVersion = 1;
    };

    explicit PlatformRuntime(const Options& options);
    ~PlatformRuntime();
    PlatformRuntime(const PlatformRuntime&) = delete;
    PlatformRuntime& operator=(const PlatformRuntime&) = delete;

    const PlatformSettings& settings() const { return settings_; }
    // The loopback backend, when one runs.
    LocalBackend* backend() const { return backend_.get(); }

private:
    PlatformSettings settings_;
    std::unique_ptr<LocalBackend> backend_;
    std::shared_ptr<NetworkHttpClient> http_;
};

}  // namespace Platform
