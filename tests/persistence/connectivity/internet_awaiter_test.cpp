/*
 * Tests the component that holds an action back until a check finds a connection, pausing between
 * checks. The fixture joins it to the shared checker, so one failed round costs two scripted
 * requests. Time moves in frames of half a second, and the request counts show at which point a
 * check went out.
 */
#include <gtest/gtest.h>

#include "connectivity_test_support.h"
#include "engine/scene/destroy.h"
#include "persistence/connectivity/internet_awaiter.h"

using namespace ConnectivityTest;
using Orvyn::Persistence::InternetAwaiter;

namespace {

class AwaiterTest : public CheckerTest {
protected:
    InternetAwaiter* awaiter = nullptr;

    void SetUp() override {
        CheckerTest::SetUp();
        awaiter = Engine::GameObject::Create("Internet Awaiter")->AddComponent<InternetAwaiter>();
        awaiter->internetChecker = checker;
        awaiter->interQueryTime = 2;
    }
};

}  // namespace

TEST_F(AwaiterTest, ChecksAgainAfterEachPauseUntilOnline) {
    http->SetResponder([](const Platform::HttpRequest&) { return Offline(); });
    int ran = 0;
    awaiter->WaitForInternet([&] { ++ran; });
    // The first check goes out inside the call, before any frame has run.
    EXPECT_EQ(http->Requests().size(), 1u);
    Engine::StepFrames(2, 0.5);  // 1 s: the first check has failed (two requests)
    EXPECT_EQ(http->Requests().size(), 2u);
    EXPECT_TRUE(popup->active);
    Engine::StepFrames(4, 0.5);  // 3 s: still pausing
    EXPECT_EQ(http->Requests().size(), 2u);

    http->SetResponder([](const Platform::HttpRequest&) { return DatedReply(); });
    Engine::StepFrames(2, 0.5);  // 4 s: the pause is over and the next check has gone out
    EXPECT_EQ(http->Requests().size(), 3u);
    Engine::StepFrames(3, 0.5);  // 5.5 s: online, but the awaiter pauses first
    EXPECT_FALSE(popup->active);
    EXPECT_EQ(ran, 0);
    Engine::StepFrames(4, 0.5);  // 7.5 s: the pause and one more frame
    EXPECT_EQ(ran, 1);
    // Another 50 s pass without a request or a second run, so the waiting ends with the first
    // success.
    Engine::StepFrames(100, 0.5);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(http->Requests().size(), 3u);
}

TEST_F(AwaiterTest, AnAwaiterThatIsGoneNeverRunsItsAction) {
    http->SetResponder([](const Platform::HttpRequest&) { return DatedReply(); });
    int ran = 0;
    awaiter->WaitForInternet([&] { ++ran; });
    // The awaiter is destroyed while its check is still open; the good reply that follows must not
    // reach the action.
    Engine::Destroy(awaiter->gameObject());
    Engine::StepFrames(20, 0.5);
    EXPECT_EQ(ran, 0);

    Engine::LogCapture log;
    InternetAwaiter* lost = Engine::GameObject::Create("Lost Awaiter")->AddComponent<InternetAwaiter>();
    // No checker was assigned to this awaiter, so the wait ends in a logged error and the action
    // is dropped.
    lost->WaitForInternet([&] { ++ran; });
    Engine::StepFrames(5, 0.5);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(log.Contains("no internet checker", Engine::LogLevel::Error));
}
