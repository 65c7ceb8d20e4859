/*
 * Checks how platform settings are built from a JSON file, from raw text and from key=value
 * overrides, and what callers get when a value cannot be used. Tests that need real paths write
 * into a temporary data folder and call Load; the others hand text straight to FromText. Results
 * are read back through the typed accessors, while a LogCapture created before the read collects
 * what was reported. One bad field costs only that field and a warning, whereas a broken file, a
 * refused clock address or a refused assets root is expected as an error. The last test lets a
 * running local backend fill in addresses through PointAt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "platform/http/local_backend.h"
#include "platform/settings/platform_settings.h"

namespace fs = std::filesystem;
using Engine::LogCapture;
using Engine::LogLevel;
using Platform::PlatformSettings;

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the Load that
// follows sees the full text. An existing file is truncated, which lets one test rewrite
// platform.json for each case. The folder must already exist, since a stream creates no
// directories.
void WriteFile(const fs::path& path, std::string_view text) { std::ofstream(path) << text; }

// The folder is empty, and a missing platform.json there is normal: it must give no warning. A
// config file passed by name is treated differently, as AMissingConfigFileIsAnError shows.
TEST(PlatformSettingsTest, TheDefaultsWorkOffline) {
    Engine::ScopedTempDataPath temp;
    LogCapture log;
    PlatformSettings settings = PlatformSettings::Load(temp.Path());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(settings.UseLocalBackend());
    EXPECT_EQ(settings.DataDir(), temp.Path());
    auto endpoints = settings.Endpoints();
    // An empty address means the endpoint is unset, the state in which PointAt may fill it.
    EXPECT_TRUE(endpoints.connectivity.empty());
    EXPECT_TRUE(endpoints.remoteConfig.empty());
    EXPECT_TRUE(endpoints.cloud.empty());
    auto remote = settings.RemoteConfig();
    EXPECT_TRUE(remote.endpoint.empty());
    EXPECT_EQ(remote.dataDir, temp.Path());
    EXPECT_EQ(remote.failureMode, Platform::FetchFailureMode::None);
    EXPECT_EQ(settings.BackendBehaviour().errorStatus, 0);
    // Asking for a section that was not given answers with an empty value instead of throwing.
    EXPECT_TRUE(settings.Section("cloud").empty());
}

// Several values are picked to differ from the defaults, such as a timeout of 7 against 10 and a
// status of 503 against 0, so a field that was skipped would be noticed.
TEST(PlatformSettingsTest, ReadsTheDataFolderFile) {
    Engine::ScopedTempDataPath temp;
    WriteFile(temp.Path() / "platform.json", R"({
        "useLocalBackend": false,
        "endpoints": {"connectivity": "https://clock.example.test/ping", "catalogue": "https://cdn.example.test/c",
                      "remoteConfig": "https://config.example.test/values", "cloud": "https://cloud.example.test/"},
        "http": {"timeoutSeconds": 7},
        "localBackend": {"delaySeconds": 1.5, "errorStatus": 503, "omitDate": true, "ageSeconds": 30},
        "remoteConfig": {"fetchDelaySeconds": 2, "failure": "throttled", "throttleSeconds": 90,
                         "dependencyStatus": "UnavailableMissing"},
        "cloud": {"latencySeconds": 0.5}
    })");
    PlatformSettings settings = PlatformSettings::Load(temp.Path());
    EXPECT_FALSE(settings.UseLocalBackend());
    auto endpoints = settings.Endpoints();
    EXPECT_EQ(endpoints.connectivity, "https://clock.example.test/ping");
    // The catalogue address is written without a closing slash and comes back with one. The cloud
    // address already has its slash and does not get a second, and the connectivity address stays
    // as written.
    EXPECT_EQ(endpoints.catalogue, "https://cdn.example.test/c/");
    EXPECT_EQ(endpoints.cloud, "https://cloud.example.test/");
    EXPECT_EQ(settings.HttpTimeoutSeconds(), 7);
    auto behaviour = settings.BackendBehaviour();
    // 1.5 and 0.5 have exact binary forms, so plain equality holds for these doubles.
    EXPECT_EQ(behaviour.delaySeconds, 1.5);
    EXPECT_EQ(behaviour.errorStatus, 503);
    EXPECT_TRUE(behaviour.omitDate);
    EXPECT_EQ(behaviour.ageSeconds, 30);
    auto remote = settings.RemoteConfig();
    EXPECT_EQ(remote.endpoint, "https://config.example.test/values");
    EXPECT_EQ(remote.fetchDelaySeconds, 2);
    EXPECT_EQ(remote.failureMode, Platform::FetchFailureMode::Throttled);
    EXPECT_EQ(remote.throttleSeconds, 90);
    EXPECT_EQ(remote.dependencyStatus, Platform::DependencyStatus::UnavailableMissing);
    // The section comes back as raw JSON, and the 0.0 given as fallback also makes the value read
    // as a double.
    EXPECT_EQ(settings.Section("cloud").value("latencySeconds", 0.0), 0.5);
}

TEST(PlatformSettingsTest, TheAssetsRootStaysInTheAssetsOrTheDataFolder) {
    Engine::ScopedTempDataPath temp;
    const fs::path defaults = PlatformSettings().AssetsRoot();
    fs::create_directories(temp.Path() / "mirror" / "data");
    // The link lies inside the data folder but leads out of it. A check on the path's text would
    // let it through, so links have to be resolved before the comparison.
    fs::create_directory_symlink("/etc", temp.Path() / "link-out");
    struct Case {
        std::string root;
        fs::path expected;
    };
    // The first three roots are allowed, the rest must fall back. "mirror/../.." begins with the
    // data folder's path yet names its parent, and "-sibling" shares the leading characters while
    // being another folder, so neither a raw prefix nor an unnormalised path is enough to decide.
    const Case cases[] = {
        {(temp.Path() / "mirror").string(), temp.Path() / "mirror"},
        {temp.Path().string(), temp.Path()},
        {(defaults / "data").string(), defaults / "data"},
        {"/", defaults},
        {"/etc", defaults},
        {(temp.Path() / "mirror" / ".." / "..").string(), defaults},
        {(temp.Path() / "link-out").string(), defaults},
        {(temp.Path().string() + "-sibling"), defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        WriteFile(temp.Path() / "platform.json", nlohmann::json{{"assetsRoot", c.root}}.dump());
        // A new capture for each case keeps an error logged for an earlier root from satisfying
        // this one.
        LogCapture log;
        PlatformSettings settings = PlatformSettings::Load(temp.Path());
        EXPECT_EQ(settings.AssetsRoot(), c.expected);
        // Checked both ways: a refused root must log the error, and an accepted one must not.
        EXPECT_EQ(log.Contains("assetsRoot", LogLevel::Error), c.expected == defaults);
        EXPECT_EQ(settings.RemoteConfig().assetsRoot, c.expected);
    }
    // An override is held to the same rule.
    PlatformSettings settings = PlatformSettings::Load(temp.Path());
    settings.ApplyOverride("assetsRoot=/home");
    EXPECT_EQ(settings.AssetsRoot(), defaults);
}

TEST(PlatformSettingsTest, AMalformedFileLeavesTheDefaults) {
    // Nested beyond the depth every reader of the game refuses.
    const std::string deep = R"({"useLocalBackend": false, "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The texts are an object cut short, valid JSON whose root is an array, and the deep nesting.
    // Two of them set useLocalBackend to false, yet true is expected: nothing is kept from a file
    // that fails as a whole.
    for (const std::string& text : {std::string(R"({"useLocalBackend": false,)"), std::string(R"([1, 2])"), deep}) {
        LogCapture log;
        PlatformSettings settings = PlatformSettings::FromText(text, "platform.json");
        // Only the first 40 characters are printed, since the deep text runs to over 200,000.
        EXPECT_TRUE(log.Contains("platform.json", LogLevel::Error)) << text.substr(0, 40);
        EXPECT_TRUE(settings.UseLocalBackend());
        EXPECT_EQ(settings.HttpTimeoutSeconds(), 10);
    }
}

// Each bad value fails differently: wrong type, out of range, unknown word, or a file name that
// climbs out of its folder. Zero is refused as a timeout but accepted as a fetch delay, and
// ageSeconds still reads 12 beside two rejected neighbours.
TEST(PlatformSettingsTest, AnUnusableFieldKeepsItsDefaultAndTheOthersStillRead) {
    LogCapture log;
    PlatformSettings settings = PlatformSettings::FromText(R"({
        "useLocalBackend": "no",
        "http": {"timeoutSeconds": 0},
        "localBackend": {"errorStatus": 200, "delaySeconds": -1, "ageSeconds": 12},
        "remoteConfig": {"failure": "sometimes", "fileName": "../x.json", "fetchDelaySeconds": 0}
    })");
    EXPECT_TRUE(settings.UseLocalBackend());
    EXPECT_EQ(settings.HttpTimeoutSeconds(), 10);
    EXPECT_EQ(settings.BackendBehaviour().errorStatus, 0);
    EXPECT_EQ(settings.BackendBehaviour().delaySeconds, 0);
    EXPECT_EQ(settings.BackendBehaviour().ageSeconds, 12);
    EXPECT_EQ(settings.RemoteConfig().failureMode, Platform::FetchFailureMode::None);
    EXPECT_EQ(settings.RemoteConfig().fileName, "remote_config.json");
    EXPECT_EQ(settings.RemoteConfig().fetchDelaySeconds, 0);
    for (const char* field : {"useLocalBackend", "http.timeoutSeconds", "localBackend.errorStatus",
                              "localBackend.delaySeconds", "remoteConfig.failure", "remoteConfig.fileName"})
        EXPECT_TRUE(log.Contains(field, LogLevel::Warning)) << field;
}

TEST(PlatformSettingsTest, TheClockAddressesMustBeHttpsOffThisMachine) {
    LogCapture log;
    PlatformSettings settings = PlatformSettings::FromText(R"({"endpoints": {
        "connectivity": "http://clock.example.test/ping?token=abc",
        "time": "http://127.0.0.1:8123/time",
        "cloud": "http://cloud.example.test/",
        "remoteConfig": "config.example.test/values",
        "tracking": "http://track.example.test"
    }})");
    auto endpoints = settings.Endpoints();
    EXPECT_TRUE(endpoints.connectivity.empty());
    EXPECT_TRUE(endpoints.tracking.empty());  // the players' records go only over https or to this machine
    EXPECT_TRUE(log.Contains("endpoints.tracking", LogLevel::Error));
    // Plain http is accepted here because the host is the loopback address.
    EXPECT_EQ(endpoints.time, "http://127.0.0.1:8123/time");
    EXPECT_EQ(endpoints.cloud, "http://cloud.example.test/");  // no clock is taken from it
    // This address has no scheme, so it cannot count as https.
    EXPECT_TRUE(endpoints.remoteConfig.empty());
    EXPECT_TRUE(log.Contains("endpoints.connectivity", LogLevel::Error));
    EXPECT_TRUE(log.Contains("endpoints.remoteConfig", LogLevel::Error));
    // The refused address carries a token in its query. The error may name the field but must not
    // repeat that part.
    EXPECT_FALSE(log.Contains("token=abc"));
}

TEST(PlatformSettingsTest, OverridesComeLastAndReadJsonOrText) {
    Engine::ScopedTempDataPath temp;
    const fs::path config = temp.Path() / "other.json";
    WriteFile(config, R"({"useLocalBackend": false, "localBackend": {"errorStatus": 500}})");
    WriteFile(temp.Path() / "platform.json", R"({"http": {"timeoutSeconds": 3}})");
    LogCapture log;
    // An override's value is read as JSON when it parses: true becomes a boolean, 404 a number,
    // and the quoted "slow" loses its quotes. The https address does not parse and stays text.
    // "novalue" has no equals sign and "a..b" an empty step in its path, so both are refused while
    // the others still apply.
    PlatformSettings settings =
        PlatformSettings::Load(temp.Path(), config,
                               {"useLocalBackend=true", "localBackend.errorStatus=404", "endpoints.cloud=https://c.example.test/",
                                "cloud.mode=\"slow\"", "novalue", "a..b=1"});
    EXPECT_TRUE(settings.UseLocalBackend());
    EXPECT_EQ(settings.BackendBehaviour().errorStatus, 404);
    EXPECT_EQ(settings.Endpoints().cloud, "https://c.example.test/");
    EXPECT_EQ(settings.Section("cloud").value("mode", ""), "slow");
    EXPECT_EQ(settings.HttpTimeoutSeconds(), 10);  // the given file replaces the data folder's
    EXPECT_TRUE(log.Contains("'novalue'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("'a..b'", LogLevel::Error));

    // The return value tells whether the override was taken.
    EXPECT_TRUE(settings.ApplyOverride("remoteConfig.failure=pending"));
    EXPECT_EQ(settings.RemoteConfig().failureMode, Platform::FetchFailureMode::Pending);
}

TEST(PlatformSettingsTest, AMissingConfigFileIsAnError) {
    Engine::ScopedTempDataPath temp;
    LogCapture log;
    PlatformSettings settings = PlatformSettings::Load(temp.Path(), temp.Path() / "absent.json");
    EXPECT_TRUE(log.Contains("absent.json", LogLevel::Error));
    EXPECT_TRUE(settings.UseLocalBackend());
}

TEST(PlatformSettingsTest, TheLocalBackendFillsOnlyWhatIsUnset) {
    Engine::ScopedTempDataPath temp;
    Platform::LocalBackend backend(temp.Path());
    ASSERT_TRUE(backend.Start());

    PlatformSettings local = PlatformSettings::FromText(R"({"endpoints": {"time": "https://t.example.test/"}})");
    local.PointAt(backend);
    auto endpoints = local.Endpoints();
    EXPECT_EQ(endpoints.connectivity, backend.ConnectivityUrl());
    EXPECT_EQ(endpoints.time, "https://t.example.test/");
    EXPECT_EQ(endpoints.catalogue, backend.CatalogueUrl());
    EXPECT_EQ(endpoints.tracking, backend.BaseUrl());
    // Using the local backend is not enough to route the remote values through it, so this one
    // stays empty.
    EXPECT_TRUE(endpoints.remoteConfig.empty());

    PlatformSettings remote = PlatformSettings::FromText(R"({"useLocalBackend": false})");
    // With the local backend switched off, PointAt leaves the addresses unset.
    remote.PointAt(backend);
    EXPECT_TRUE(remote.Endpoints().connectivity.empty());

    // The remote values come over the loopback route only when asked for.
    PlatformSettings routed = PlatformSettings::FromText(R"({"remoteConfig": {"fromLocalBackend": true}})");
    routed.PointAt(backend);
    EXPECT_EQ(routed.Endpoints().remoteConfig, backend.RemoteConfigUrl());
    // The same address is handed out by two accessors, which have to agree after PointAt.
    EXPECT_EQ(routed.RemoteConfig().endpoint, backend.RemoteConfigUrl());
}

}  // namespace
