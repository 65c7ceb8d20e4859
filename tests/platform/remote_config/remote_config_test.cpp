#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/time/clock.h"
#include "platform/http/http_test_support.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/remote_config/embedded_remote_config_service.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;
using Engine::TimeSpan;
using Platform::DependencyStatus;
using Platform::EmbeddedRemoteConfigService;
using Platform::FetchFailureMode;
using Platform::FetchFailureReason;
using Platform::FetchTaskResult;
using Platform::LastFetchStatus;

namespace {

void WriteFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class RemoteConfigTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath temp;
    Engine::ScopedClock clock;
    fs::path assets = temp.Path() / "assets";
    std::unique_ptr<EmbeddedRemoteConfigService> service;

    void SetUp() override {
        EngineTest::SetUp();
        Platform::RemoteConfigOptions options;
        options.dataDir = temp.Path();
        options.assetsRoot = assets;
        options.fetchDelaySeconds = 0.5;
        service = std::make_unique<EmbeddedRemoteConfigService>(options);
        service->SetDefaults({{"energy", "default-energy"}, {"shop", "default-shop"}});
    }

    // Fetches and runs the frames the delay takes; the task's result.
    std::optional<FetchTaskResult> FetchNow() {
        std::optional<FetchTaskResult> result;
        service->Fetch(TimeSpan::Zero(), [&](FetchTaskResult r) { result = r; });
        Engine::Step(0.5);
        return result;
    }

    std::optional<bool> ActivateNow() {
        std::optional<bool> changed;
        service->Activate([&](bool c) { changed = c; });
        Engine::Step(0.01);
        return changed;
    }
};

TEST_F(RemoteConfigTest, AFetchIsPendingForItsDelayThenActivationServesTheValues) {
    WriteFile(temp.Path() / "remote_config.json", R"({"energy": "[{\"max\":100}]", "rows": [1, {"a": true}]})");
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::NoFetchYet);

    std::optional<FetchTaskResult> result;
    service->Fetch(TimeSpan::Zero(), [&](FetchTaskResult r) { result = r; });
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending);
    Engine::Step(0.3);
    EXPECT_FALSE(result);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending);
    Engine::Step(0.3);
    EXPECT_EQ(result, FetchTaskResult::Completed);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(service->Info().fetchTime, clock->UtcNow());

    // Fetched values wait for activation.
    EXPECT_EQ(service->GetString("energy"), "default-energy");
    EXPECT_EQ(ActivateNow(), true);
    EXPECT_EQ(service->GetString("energy"), R"([{"max":100}])");
    EXPECT_EQ(service->GetString("rows"), R"([1,{"a":true}])");
    EXPECT_EQ(service->GetString("shop"), "default-shop");
    EXPECT_EQ(service->GetString("unknown"), "");

    EXPECT_EQ(ActivateNow(), false);  // nothing new fetched
    EXPECT_EQ(FetchNow(), FetchTaskResult::Completed);
    EXPECT_EQ(ActivateNow(), false);  // the same values again
}

TEST_F(RemoteConfigTest, TheDataFolderFileWinsOverTheAssetsFileAndNoFileMeansDefaults) {
    EXPECT_EQ(FetchNow(), FetchTaskResult::Completed);
    ActivateNow();
    EXPECT_EQ(service->GetString("energy"), "default-energy");

    WriteFile(assets / "remote_config.json", R"({"energy": "from-assets"})");
    FetchNow();
    ActivateNow();
    EXPECT_EQ(service->GetString("energy"), "from-assets");

    WriteFile(temp.Path() / "remote_config.json", R"({"energy": "from-data"})");
    FetchNow();
    ActivateNow();
    EXPECT_EQ(service->GetString("energy"), "from-data");
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsWhatWasActive) {
    WriteFile(temp.Path() / "remote_config.json", R"({"energy": "remote"})");
    FetchNow();
    ActivateNow();

    service->SetFailureMode(FetchFailureMode::Error);
    EXPECT_EQ(FetchNow(), FetchTaskResult::Faulted);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(ActivateNow(), false);
    EXPECT_EQ(service->GetString("energy"), "remote");

    // An unreadable file is a failure too, and it says why.
    service->SetFailureMode(FetchFailureMode::None);
    for (const char* bad : {R"({"energy": )", R"(["not", "an", "object"])"}) {
        WriteFile(temp.Path() / "remote_config.json", bad);
        Engine::LogCapture log;
        EXPECT_EQ(FetchNow(), FetchTaskResult::Faulted) << bad;
        EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_TRUE(log.Contains("remote_config.json", Engine::LogLevel::Error)) << bad;
        EXPECT_EQ(service->GetString("energy"), "remote");
    }
}

TEST_F(RemoteConfigTest, AThrottledFetchRefusesFetchesUntilItsEndTime) {
    service->SetFailureMode(FetchFailureMode::Throttled);
    service->SetThrottleSeconds(60);
    const Engine::DateTime start = clock->UtcNow();
    EXPECT_EQ(FetchNow(), FetchTaskResult::Faulted);
    auto info = service->Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(info.throttledEndTime, start.AddSeconds(60));

    service->SetFailureMode(FetchFailureMode::None);
    clock->Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(FetchNow(), FetchTaskResult::Faulted);
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(service->Info().throttledEndTime, start.AddSeconds(60));

    clock->Advance(TimeSpan::FromSeconds(31));
    EXPECT_EQ(FetchNow(), FetchTaskResult::Completed);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::None);
}

TEST_F(RemoteConfigTest, APendingFetchEndsItsTaskWhileTheStatusStaysPending) {
    service->SetFailureMode(FetchFailureMode::Pending);
    EXPECT_EQ(FetchNow(), FetchTaskResult::Faulted);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending);

    service->SetFailureMode(FetchFailureMode::None);
    EXPECT_EQ(FetchNow(), FetchTaskResult::Completed);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigTest, ASecondFetchJoinsTheOneUnderWayAndAFreshCacheSkipsTheRead) {
    WriteFile(temp.Path() / "remote_config.json", R"({"energy": "first"})");
    int calls = 0;
    service->Fetch(TimeSpan::Zero(), [&](FetchTaskResult) { ++calls; });
    Engine::Step(0.25);
    service->Fetch(TimeSpan::Zero(), [&](FetchTaskResult) { ++calls; });
    Engine::Step(0.3);
    EXPECT_EQ(calls, 2);
    Engine::StepFrames(40);
    EXPECT_EQ(calls, 2);
    ActivateNow();

    WriteFile(temp.Path() / "remote_config.json", R"({"energy": "second"})");
    std::optional<FetchTaskResult> cached;
    service->Fetch(TimeSpan::FromHours(1), [&](FetchTaskResult r) { cached = r; });
    Engine::Step(0.5);
    EXPECT_EQ(cached, FetchTaskResult::Completed);
    ActivateNow();
    EXPECT_EQ(service->GetString("energy"), "first");
}

TEST_F(RemoteConfigTest, ADuplicateDefaultKeyIsAnErrorAndTheFirstValueStays) {
    Engine::LogCapture log;
    std::optional<bool> ok;
    EXPECT_FALSE(service->SetDefaults({{"qa_energy", "one"}, {"qa_shop", "s"}, {"qa_energy", "two"}},
                                      [&](bool result) { ok = result; }));
    Engine::Step(0.01);
    EXPECT_EQ(ok, false);
    EXPECT_TRUE(log.Contains("'qa_energy' is given twice", Engine::LogLevel::Error));
    EXPECT_EQ(service->GetString("qa_energy"), "one");
    EXPECT_EQ(service->GetString("qa_shop"), "s");
    EXPECT_EQ(service->GetString("energy"), "");  // defaults are replaced, not merged
}

TEST_F(RemoteConfigTest, TheDependencyCheckReportsTheConfiguredStatusLater) {
    std::vector<DependencyStatus> seen;
    service->CheckDependencies([&](DependencyStatus s) { seen.push_back(s); });
    service->SetDependencyStatus(DependencyStatus::UnavailableUpdateRequired);
    service->CheckDependencies([&](DependencyStatus s) { seen.push_back(s); });
    EXPECT_TRUE(seen.empty());
    Engine::Step(0.01);
    EXPECT_EQ(seen, (std::vector{DependencyStatus::Available, DependencyStatus::UnavailableUpdateRequired}));
}

TEST_F(RemoteConfigTest, DestroyingTheServiceDropsAFetchOnItsWay) {
    bool called = false;
    service->Fetch(TimeSpan::Zero(), [&](FetchTaskResult) { called = true; });
    service.reset();
    Engine::Step(1);
    EXPECT_FALSE(called);
}

TEST_F(RemoteConfigTest, ValuesCanComeFromAnHttpEndpoint) {
    WriteFile(assets / "rc" / "values.json", R"({"energy": "over-http"})");
    Platform::LocalBackend backend(assets);
    ASSERT_TRUE(backend.Start());
    Platform::NetworkHttpClient http;
    Platform::RemoteConfigOptions options;
    options.endpoint = backend.CatalogueUrl() + "rc/values.json";
    options.fetchDelaySeconds = 0;
    options.timeoutSeconds = 2;
    EmbeddedRemoteConfigService remote(options, &http);

    std::optional<FetchTaskResult> result;
    remote.Fetch(TimeSpan::Zero(), [&](FetchTaskResult r) { result = r; });
    ASSERT_TRUE(PlatformTest::StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, FetchTaskResult::Completed);
    remote.Activate();
    EXPECT_EQ(remote.GetString("energy"), "over-http");

    Platform::LocalBackendBehaviour failing;
    failing.errorStatus = 500;
    backend.SetBehaviour(failing);
    Engine::LogCapture log;
    result.reset();
    remote.Fetch(TimeSpan::Zero(), [&](FetchTaskResult r) { result = r; });
    ASSERT_TRUE(PlatformTest::StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, FetchTaskResult::Faulted);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_TRUE(log.Contains("HTTP status 500", Engine::LogLevel::Error));
    EXPECT_EQ(remote.GetString("energy"), "over-http");
    http.Shutdown();
}

}  // namespace
