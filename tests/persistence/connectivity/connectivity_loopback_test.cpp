/*
 * Runs the connectivity checker through the network client against a local server that can reply
 * late, with an error status or without a date. The fixture builds on the shared checker fixture,
 * then swaps the scripted client for the network one and points the checker at the server. The
 * tests set the server's behaviour, send two queries in one frame, and compare the answers, the
 * request count and the anchored clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "connectivity_test_support.h"
#include "engine/io/temp_data_path.h"
#include "platform/http/http_test_support.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/settings/platform_settings.h"

using namespace ConnectivityTest;
using Orvyn::Foundation::CustomeTimer;
using Orvyn::Persistence::InternetCheckHandle;
using Orvyn::Persistence::InternetCheckHandlePtr;
using PlatformTest::StepUntil;

namespace {

// The checker against the loopback server through the real client, its address taken from
// the platform settings.
class LoopbackCheckerTest : public CheckerTest {
protected:
    Engine::ScopedTempDataPath temp;
    std::unique_ptr<Platform::LocalBackend> backend;
    std::shared_ptr<Platform::NetworkHttpClient> client = std::make_shared<Platform::NetworkHttpClient>();

    void SetUp() override {
        CheckerTest::SetUp();
        backend = std::make_unique<Platform::LocalBackend>(temp.Path());
        ASSERT_TRUE(backend->Start());
        Platform::PlatformSettings settings;
        settings.PointAt(*backend);
        checker->SetEndpoint(settings);
        checker->_timeOutInSeconds = 2;
        Platform::Services::SetHttp(client);
    }
    void TearDown() override {
        // The client stops first, while the server it talks to still exists. The base TearDown
        // comes last, as it resets the services in which this client was registered.
        client->Shutdown();
        backend.reset();
        CheckerTest::TearDown();
    }

    void Misbehave(const Platform::LocalBackendBehaviour& behaviour) { backend->SetBehaviour(behaviour); }

    // Two queries in one frame; their answers once the check is over.
    std::vector<bool> CheckTwice() {
        std::vector<bool> answers;
        auto record = [&answers](InternetCheckHandle& h) { answers.push_back(h.IsConnectionAvailable()); };
        checker->CheckConnection(InternetCheckHandle::Make(checker, record, true));
        checker->CheckConnection(InternetCheckHandle::Make(checker, record, false));
        // The callbacks write into the local vector, so frames run until the checker is idle
        // before it is returned.
        EXPECT_TRUE(StepUntil([&] { return !checker->IsChecking(); }));
        return answers;
    }
};

}  // namespace

TEST_F(LoopbackCheckerTest, OneHeadAnswersTheFrameAndItsDateAndAgeAnchorTheClock) {
    EXPECT_EQ(checker->_URL, backend->ConnectivityUrl());
    EXPECT_EQ(CheckTwice(), (std::vector<bool>{true, true}));
    EXPECT_EQ(backend->RequestCount(), 1u);
    EXPECT_EQ(CustomeTimer::startTime, kServerNow);

    Platform::LocalBackendBehaviour aged;
    aged.ageSeconds = 30;
    Misbehave(aged);
    clock->Advance(Engine::TimeSpan::FromMinutes(10));
    EXPECT_EQ(CheckTwice(), (std::vector<bool>{true, true}));
    EXPECT_EQ(backend->RequestCount(), 2u);
    // The Date is now 05:20:00, ten minutes after the first check, and the Age of 30 adds its
    // seconds: 05:20:30.
    EXPECT_EQ(checker->LastCheckTime, kServerNow.AddMinutes(10).AddSeconds(30));
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServerNow.AddMinutes(10).AddSeconds(30));
}

TEST_F(LoopbackCheckerTest, FailingRepliesCostTwoRequestsAndAnswerEveryQuery) {
    struct Case {
        const char* what;
        Platform::LocalBackendBehaviour behaviour;
    };
    Platform::LocalBackendBehaviour error;
    error.errorStatus = 503;
    Platform::LocalBackendBehaviour undated;
    undated.omitDate = true;
    Platform::LocalBackendBehaviour slow;
    slow.delaySeconds = 3;  // beyond the 1 s time-out
    for (const Case& c : {Case{"error status", error}, Case{"no Date", undated}, Case{"time-out", slow}}) {
        SCOPED_TRACE(c.what);
        // Only the slow case gets the 1 s limit, which its 3 s delay overruns. The others fail by
        // their content and keep 2 s.
        checker->_timeOutInSeconds = c.behaviour.delaySeconds > 0 ? 1 : 2;
        Misbehave(c.behaviour);
        const size_t before = backend->RequestCount();
        EXPECT_EQ(CheckTwice(), (std::vector<bool>{false, false}));
        // Both queries share one request and its one retry, so the difference is 2, not 4.
        EXPECT_EQ(backend->RequestCount() - before, 2u);
        EXPECT_TRUE(popup->active);
        EXPECT_EQ(CustomeTimer::startTime, Engine::DateTime::MinValue());

        // A later check still runs, and a good reply ends the outage.
        Misbehave({});
        EXPECT_EQ(CheckTwice(), (std::vector<bool>{true, true}));
        EXPECT_FALSE(popup->active);
        // The good reply has just anchored the clock; without this reset the next case would not
        // find MinValue as the start time.
        CustomeTimer::Reset();
    }
}
