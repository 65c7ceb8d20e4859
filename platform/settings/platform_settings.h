#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/remote_config/embedded_remote_config_service.h"

namespace Platform {

struct PlatformEndpoints {
    std::string connectivity;  // HEAD with a "Date" header
    std::string time;          // the server time
    std::string catalogue;     // base address of the catalogue files, ends with '/'
    std::string remoteConfig;  // a JSON object of key to text; empty: the values file
    std::string cloud;         // empty: the embedded account store
    std::string tracking;      // base of the SDK tracker's upload ("/track/rest" below it)
};

// What the outside services talk to and how their stand-ins behave, from "platform.json"
// in the data folder (or the file given with --config), then command-line overrides.
// Nothing secret lives here or in the defaults, which work offline: the loopback server
// answers the connectivity check and the time, the remote values come from a file.
//
//   {
//     "useLocalBackend": true,
//     "assetsRoot": "/path/to/assets",
//     "endpoints": {"connectivity": "https://...", "time": "...", "catalogue": "...",
//                   "remoteConfig": "...", "cloud": "...", "tracking": "https://..."},
//     "http": {"timeoutSeconds": 10, "caCertificatesFile": ""},
//     "localBackend": {"delaySeconds": 0, "errorStatus": 0, "omitDate": false, "ageSeconds": null},
//     "remoteConfig": {"fetchDelaySeconds": 0.25, "failure": "none|error|throttled|pending",
//                      "throttleSeconds": 3600, "dependencyStatus": "Available",
//                      "fileName": "remote_config.json", "timeoutSeconds": 10,
//                      "fromLocalBackend": false},
//     "<any other service>": { ...its own switches, read through Section() }
//   }
//
// A file that does not parse leaves every default in place (an error line); a field of
// the wrong type or out of range keeps its default (a warning). A connectivity or time
// address that is neither https nor loopback is refused (an error line) and left unset, and
// so is a tracking address of that kind (records leave the device only over https or to
// the loopback server), and an assetsRoot outside the game's assets folder and the data folder.
class PlatformSettings {
public:
    static constexpr const char* kFileName = "platform.json";

    // The defaults, with the data folder and the assets folder of this build.
    PlatformSettings();

    // Reads configFile when given (missing or unreadable: an error line, defaults), else
    // dataDir/platform.json (missing: the defaults, quietly), then applies the overrides.
    static PlatformSettings Load(const std::filesystem::path& dataDir,
                                 const std::optional<std::filesystem::path>& configFile = std::nullopt,
                                 const std::vector<std::string>& overrides = {});
    // From a JSON text; `source` names it in log lines.
    static PlatformSettings FromText(std::string_view text, std::string_view source = "settings");

    // "section.key=value": the value is read as JSON when it is JSON (numbers, true,
    // false, null, "quoted"), else as text: "endpoints.cloud=https://example.test/",
    // "useLocalBackend=false", "localBackend.errorStatus=503". False (logged) when malformed.
    bool ApplyOverride(std::string_view assignment);

    bool UseLocalBackend() const { return useLocalBackend_; }
    // Configured endpoints, and for those left unset the loopback server's once PointAt ran.
    PlatformEndpoints Endpoints() const;
    // Points the connectivity, time and catalogue endpoints the settings leave unset at the
    // running server, and the remote configuration's when "remoteConfig.fromLocalBackend" asks
    // for the server's route (which serves the values file of the data folder).
    void PointAt(const LocalBackend& backend);

    const std::filesystem::path& DataDir() const { return dataDir_; }
    const std::filesystem::path& AssetsRoot() const { return assetsRoot_; }
    NetworkHttpClient::Options HttpOptions() const { return http_; }
    int HttpTimeoutSeconds() const { return http_.defaultTimeoutSeconds; }
    LocalBackendBehaviour BackendBehaviour() const { return backend_; }
    // With the data folder, the assets folder and the remote configuration endpoint filled in.
    RemoteConfigOptions RemoteConfig() const;

    // The raw section of that name, for services that keep their own switches ("cloud",
    // "accounts", ...); an empty object when there is none or it is not an object.
    const nlohmann::json& Section(std::string_view name) const;
    const nlohmann::json& Document() const { return document_; }

private:
    void ReadDocument(std::string_view text, std::string_view source);
    // Derives the typed settings from the document, logging what it cannot use.
    void Interpret();
    // Below the game's assets folder or the data folder, after links and "..".
    bool IsAllowedAssetsRoot(const std::filesystem::path& root) const;

    std::string source_ = "defaults";
    nlohmann::json document_ = nlohmann::json::object();
    std::filesystem::path dataDir_;
    std::filesystem::path assetsRoot_;
    bool useLocalBackend_ = true;
    PlatformEndpoints configured_;
    PlatformEndpoints backendEndpoints_;
    NetworkHttpClient::Options http_;
    LocalBackendBehaviour backend_;
    RemoteConfigOptions remoteConfig_;
    bool remoteConfigFromLocalBackend_ = false;
};

}  // namespace Platform
