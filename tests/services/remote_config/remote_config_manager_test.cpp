/*
 * Drives remote configuration from the fetch to the handing out of values, and checks the trace of
 * "id=value" entries together with the number of continuations. A test installs the service,
 * builds the scene, calls Start and then steps frames, because the values arrive in later frames
 * and not inside Init. Tests that loop over cases build a new scene in each pass and first clear
 * the engine, the framework state and the fixture's records. Log captures are opened before the
 * step whose message they look for.
 */
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "services/remote_config/remote_config_scene.h"

using namespace RemoteConfigScene;
using Engine::LogLevel;
using Orvyn::RemoteServices::RemoteConfigFetchTaskStatus;
using Platform::FetchFailureMode;

namespace {

// The three keys cover three situations: the gate and A have a remote value, Z belongs to no
// configuration and must not show up in a trace, and B is left out so that it falls back to
// B-default.
constexpr const char* kValues = R"({"ApplicationUpdateConfig": "gate-remote", "A": "a-remote", "Z": "z-unused"})";

TEST_F(RemoteConfigTest, EveryFetchOutcomeHandsOutTheUpdateGateFirstThenTheListInOrderAndContinuesOnce) {
    struct Case {
        FetchFailureMode mode;
        Trace handedOut;
        RemoteConfigFetchTaskStatus status;
    };
    const Trace remote = {"ApplicationUpdateConfig=gate-remote", "A=a-remote", "B=B-default"};
    const Trace defaults = {"ApplicationUpdateConfig=gate-default", "A=A-default", "B=B-default"};
    // The failing modes end as COMPLETED too, only with defaults. The values file is the same in
    // each pass, so a default for A in the trace shows that the remote value was not used.
    const std::vector<Case> cases = {
        {FetchFailureMode::None, remote, RemoteConfigFetchTaskStatus::COMPLETED},
        {FetchFailureMode::Error, defaults, RemoteConfigFetchTaskStatus::COMPLETED},
        {FetchFailureMode::Throttled, defaults, RemoteConfigFetchTaskStatus::COMPLETED},
        {FetchFailureMode::Pending, defaults, RemoteConfigFetchTaskStatus::COMPLETED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::FetchFailureModeName(c.mode));
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        // Build appends to configs, and the trace and the counter would also carry over, so
        // without these resets a pass would be compared with leftovers of the one before.
        trace.clear();
        configs.clear();
        continuations = 0;
        WriteValues(kValues);
        Platform::RemoteConfigOptions options;
        options.failureMode = c.mode;
        InstallService(options);
        Build({"A", "B"});
        Start();
        EXPECT_TRUE(trace.empty()) << "nothing is handed out inside Init";
        // The fixture sets a fetch delay of 0.1 seconds, so one second of frames leaves room for
        // the fetch and the handing out, and also for the pending mode to fall back to defaults.
        Frames(1.0);
        EXPECT_EQ(trace, c.handedOut);
        EXPECT_EQ(continuations, 1);
        EXPECT_TRUE(manager->isRemoteDataFetched);
        EXPECT_EQ(manager->remoteConfigFetchTaskStatus, c.status);
        EXPECT_TRUE(services->isInit);
    }
}

TEST_F(RemoteConfigTest, TheLoopbackBackendsRouteServesTheValuesFileOfTheDataFolder) {
    WriteValues(kValues);
    Platform::LocalBackend backend(temp.Path() / "assets");
    backend.SetRemoteConfigFile(temp.Path() / "remote_config.json");
    ASSERT_TRUE(backend.Start());
    Platform::NetworkHttpClient http;
    Platform::RemoteConfigOptions options;
    options.endpoint = backend.RemoteConfigUrl();
    options.fileName = "not-there.json";  // the values can only come over the route
    InstallService(options, &http);
    Build({"A", "B"});
    Start();
    // A real request needs wall time as well as frames, so each round sleeps 2 ms and then steps
    // the engine. The loop ends at the first continuation and gives up after 500 rounds, which is
    // at least one second of sleeping.
    for (int i = 0; i < 500 && continuations == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Engine::Step(0.02);
    }
    // The client is a local of this test, while the service that was given its pointer stays in
    // the fixture, so the client is stopped before it goes out of scope.
    http.Shutdown();
    EXPECT_EQ(trace, (Trace{"ApplicationUpdateConfig=gate-remote", "A=a-remote", "B=B-default"}));
    EXPECT_EQ(continuations, 1);
    EXPECT_GE(backend.RequestCount(), 1u);
}

TEST_F(RemoteConfigTest, AQaRunReadsAndRegistersEveryKeyWithTheQaPrefix) {
    // The plain key A holds a different value, so reading it by mistake would show up as A=live-a.
    // There is no qa_B, which sends B to its default.
    WriteValues(R"({"A": "live-a", "qa_A": "qa-a", "qa_ApplicationUpdateConfig": "qa-gate"})");
    InstallService();
    Build({"A", "B"}, ConfigType::QA);
    Start();
    Frames(1.0);
    // The trace prints the configuration's own id, which stays without the prefix; the prefix
    // belongs to the remote keys alone.
    EXPECT_EQ(trace, (Trace{"ApplicationUpdateConfig=qa-gate", "A=qa-a", "B=B-default"}));
    auto defaults = manager->GetDefaultValues();
    ASSERT_TRUE(defaults);
    EXPECT_EQ(*defaults, (RemoteConfigManager::Defaults{{"qa_ApplicationUpdateConfig", "gate-default"},
                                                         {"qa_A", "A-default"},
                                                         {"qa_B", "B-default"}}));
}

// In a QA run the prefixed keys are the ones compared, so the line names the prefixed key.
TEST_F(RemoteConfigTest, AKeyOfTwoConfigurationsFailsTheDefaultsStepAndTheLogNamesIt) {
    for (ConfigType type : {ConfigType::Live, ConfigType::QA}) {
        SCOPED_TRACE(type == ConfigType::QA ? "QA" : "Live");
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        trace.clear();
        configs.clear();
        continuations = 0;
        WriteValues(kValues);
        InstallService();
        Build({"A", "B", "A"}, type);
        Engine::LogCapture log;
        // The missing result is the failed defaults step. A start after it hands out nothing, not
        // even the gate's value, and does not continue.
        EXPECT_FALSE(manager->GetDefaultValues());
        Start();
        Frames(1.0);
        EXPECT_TRUE(trace.empty());
        EXPECT_EQ(continuations, 0);
        const std::string key = type == ConfigType::QA ? "qa_A" : "A";
        EXPECT_TRUE(log.Contains("the remote key " + key + " belongs to two configurations", LogLevel::Error));
    }
}

TEST_F(RemoteConfigTest, WithoutAnEnvironmentThereAreNoKeysAndNothingIsHandedOut) {
    InstallService();
    Build({"A"}, ConfigType::None);
    Engine::LogCapture log;
    Start();
    Frames(1.0);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(continuations, 0);
    EXPECT_TRUE(log.Contains("Set the remote config type", LogLevel::Error));
}

TEST_F(RemoteConfigTest, AForcedUpdateLeavesTheOtherConfigurationsWithoutValuesAndNeverContinues) {
    WriteValues(kValues);
    InstallService();
    Build({"A", "B"});
    // Build creates the gate, so the flag can only be set after it, and it must be set before
    // Start. A forced gate records its value but skips FetchAndUpdateData, so A and B receive
    // nothing.
    gate->forced = true;
    Start();
    // Twice the time the other tests allow, so that a late continuation would still be noticed.
    Frames(2.0);
    EXPECT_EQ(trace, (Trace{"ApplicationUpdateConfig=gate-remote"}));
    EXPECT_EQ(continuations, 0);
}

TEST_F(RemoteConfigTest, AThrowingConfigurationTakesItsDefaultAndTheOthersAndTheStartGoOn) {
    WriteValues(kValues);
    InstallService();
    Build({"A", "B", "C"});
    // With rows set, A chooses a variant before it throws, so its second attempt with the default
    // chooses again. The check at the end relies on this to show that the repeat adds no second
    // entry.
    configs[0]->rows = {"CONTROL", "AB1"};
    configs[0]->throwsLeft = 1;
    configs[1]->throwsLeft = 2;  // its default cannot be read either
    Engine::LogCapture log;
    Start();
    Frames(1.0);
    // The trace is written before the throw, so failed attempts appear as well. A fails with
    // a-remote and then takes A-default; B has no remote value, so both of its attempts read
    // B-default.
    EXPECT_EQ(trace, (Trace{"ApplicationUpdateConfig=gate-remote", "A=a-remote", "A=A-default", "B=B-default",
                            "B=B-default", "C=C-default"}));
    EXPECT_EQ(continuations, 1);
    EXPECT_TRUE(log.Contains("A could not take its value (unreadable A); its default applies", LogLevel::Error));
    EXPECT_TRUE(log.Contains("B could not take its default either", LogLevel::Error));
    // The retry registered no second test of A.
    ASSERT_EQ(abTests->ABTests().size(), 1u);
    EXPECT_EQ(abTests->ABTests()[0].configId, "A");
}

TEST_F(RemoteConfigTest, AThrowingUpdateGateIsReportedAndTakesItsDefaultSoTheStartGoesOn) {
    WriteValues(kValues);
    InstallService();
    Build({"A"});
    gate->throwsLeft = 1;
    Engine::LogCapture log;
    Start();
    Frames(1.0);
    // The first attempt throws before the gate opens the list, so nothing is handed out until the
    // second one. Only the gate falls back: A still gets its remote value.
    EXPECT_EQ(trace, (Trace{"ApplicationUpdateConfig=gate-remote", "ApplicationUpdateConfig=gate-default", "A=a-remote"}));
    EXPECT_EQ(continuations, 1);
    EXPECT_TRUE(log.Contains("applying the update configuration failed: unreadable ApplicationUpdateConfig", LogLevel::Error));
}

TEST_F(RemoteConfigTest, ASecondHandOutGivesEveryValueAgainWithoutASecondContinuation) {
    InstallService();
    Build({"A", "B"});
    Start();
    Frames(1.0);
    // This call repeats the list only. The gate is not part of the list, so its value appears once
    // in the trace and those of A and B twice.
    manager->FetchAndUpdateData();
    EXPECT_EQ(trace, (Trace{"ApplicationUpdateConfig=gate-default", "A=A-default", "B=B-default", "A=A-default",
                            "B=B-default"}));
    EXPECT_EQ(continuations, 1);
}

TEST_F(RemoteConfigTest, AnEmptyListStillGivesTheGateItsValueAndContinuesAtOnce) {
    InstallService();
    Build({});
    Start();
    Frames(1.0);
    EXPECT_EQ(trace, (Trace{"ApplicationUpdateConfig=gate-default"}));
    EXPECT_EQ(continuations, 1);
}

TEST_F(RemoteConfigTest, UnavailableDependenciesHoldTheStartAndAreCheckedAgainUntilTheyAreThere) {
    Platform::RemoteConfigOptions options;
    options.dependencyStatus = Platform::DependencyStatus::UnavailableMissing;
    InstallService(options);
    Build({"A"});
    Engine::LogCapture log;
    Start();
    // One second more than the retry interval, so that a repeated check falls into the wait while
    // the dependency is still missing.
    Frames(RemoteServicesManager::kDependencyRetrySeconds + 1);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(services->isInit);
    EXPECT_EQ(services->dependencyStatus, Platform::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log.Contains("UnavailableMissing", LogLevel::Error));

    // The status changes on the service already in use and Start is not called again, so only the
    // repeated check can bring the start to its end.
    service->SetDependencyStatus(Platform::DependencyStatus::Available);
    Frames(RemoteServicesManager::kDependencyRetrySeconds + 1);
    EXPECT_EQ(trace, (Trace{"ApplicationUpdateConfig=gate-default", "A=A-default"}));
    EXPECT_EQ(continuations, 1);
}

}  // namespace
