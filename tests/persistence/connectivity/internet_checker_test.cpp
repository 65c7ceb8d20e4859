/*
 * Tests the checker on scripted replies and a fake clock: how queries are gathered into one check,
 * how a failure is retried, and how a dated reply anchors the game's time. Further tests follow
 * the stored action, the error popup and the lock on its retry button. A test scripts the replies,
 * hands over queries or an action, runs frames until the check settles, then reads the answers,
 * request count and popup state. Replies arrive a frame after their request, which leaves room to
 * add queries or destroy objects in between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "connectivity_test_support.h"
#include "engine/scene/destroy.h"
#include "persistence/connectivity/internet_check_handle.h"

using namespace ConnectivityTest;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::TimeSpan;
using Orvyn::Foundation::CustomeTimer;
using Orvyn::Persistence::InternetCheckHandle;
using Orvyn::Persistence::InternetCheckHandlePtr;
using Platform::HttpMethod;
using Platform::HttpResponse;

namespace {

// A query that records each answer it receives.
struct Asker {
    Engine::GameObject* source = Engine::GameObject::Create("Asker");
    std::vector<bool> answers;

    InternetCheckHandlePtr Query(bool showPopup = true) {
        return InternetCheckHandle::Make(source, [this](InternetCheckHandle& h) { answers.push_back(h.IsConnectionAvailable()); },
                                         showPopup);
    }
};

}  // namespace

TEST_F(CheckerTest, QueriesOfOneFrameShareOneHeadRequestAndTheReplyAnchorsTheClock) {
    http->SetResponder([](const Platform::HttpRequest&) { return DatedReply(); });
    Asker asker;
    InternetCheckHandlePtr first = asker.Query();
    InternetCheckHandlePtr second = asker.Query(false);
    checker->CheckConnection(first);
    checker->CheckConnection(second);
    checker->CheckConnection(first);  // the same query again is answered once
    EXPECT_TRUE(checker->IsChecking());
    // Three calls were made but one handle came twice, so two queries wait.
    EXPECT_EQ(checker->WaitingQueries(), 2u);
    Settle();

    ASSERT_EQ(Requests(), 1u);
    const Platform::HttpRequest& request = http->Requests()[0];
    EXPECT_EQ(request.method, HttpMethod::Head);
    EXPECT_EQ(request.url, kEndpoint);
    EXPECT_EQ(request.timeoutSeconds, 5);
    EXPECT_FALSE(request.followRedirects);
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, true}));
    EXPECT_TRUE(first->IsDone() && first->IsConnectionAvailable());
    EXPECT_TRUE(second->IsDone() && second->IsConnectionAvailable());
    EXPECT_EQ(checker->WaitingQueries(), 0u);

    EXPECT_EQ(checker->LastCheckTime, kServerNow);
    EXPECT_EQ(CustomeTimer::startTime, kServerNow);
    clock->Advance(TimeSpan::FromSeconds(90));
    // Game time is the anchor plus the time elapsed since it was taken: 05:10:00 plus 90 s is
    // 05:11:30. The device clock plays no part, which is why moving it by three days below changes
    // nothing.
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServerNow.AddSeconds(90));
    clock->SetDeviceUtc(kServerNow.AddDays(3));  // the player moves the device clock
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServerNow.AddSeconds(90));

    // A query after the answer starts a new check.
    checker->CheckConnection(asker.Query());
    Settle();
    EXPECT_EQ(Requests(), 2u);
}

TEST_F(CheckerTest, AFailedRequestIsRetriedOnceAtOnce) {
    Asker asker;
    http->Enqueue(Offline());
    // Queued replies are used in order, so the first request fails and its retry succeeds. Both
    // queries get only the final result, with no trace of the failure.
    http->Enqueue(DatedReply());
    checker->CheckConnection(asker.Query());
    checker->CheckConnection(asker.Query());
    Settle();
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(CustomeTimer::startTime, kServerNow);

    // Both failing: not available, and no third request.
    http->Enqueue(HttpResponse::Status(503));
    // Either kind of failure, an error status or a lost connection, uses up one of the two
    // attempts.
    http->Enqueue(Offline());
    checker->CheckConnection(asker.Query());
    checker->CheckConnection(asker.Query());
    Settle();
    EXPECT_EQ(Requests(), 4u);
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, true, false, false}));
}

TEST_F(CheckerTest, DateAndAgeReanchorTheClockOnEveryCheck) {
    struct Case {
        const char* date;
        std::optional<std::string> age;
        Engine::DateTime expected;
    };
    // The expected time is Date plus Age, with a missing Age counting as zero. In the third case
    // 06:10:05 lies one hour and five seconds after 05:10:00, hence 3605.
    const std::vector<Case> cases = {
        {kServerDate, std::nullopt, kServerNow},
        {kServerDate, "30", kServerNow.AddSeconds(30)},
        {"Sun, 20 Dec 2026 06:10:05 GMT", std::nullopt, kServerNow.AddSeconds(3605)},
        {"Mon, 01 Mar 2027 00:00:00 GMT", "0", Engine::DateTime(2027, 3, 1, 0, 0, 0, Engine::DateTimeKind::Utc)},
    };
    Asker asker;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " Age " + c.age.value_or("none"));
        http->Enqueue(DatedReply(c.date, c.age));
        // The hour makes the old anchor visibly stale. Before the second case's check the game
        // clock reads 05:10:00 plus 12 s plus an hour, 06:10:12, and the reply sets it back to
        // 05:10:30.
        clock->Advance(TimeSpan::FromHours(1));
        checker->CheckConnection(asker.Query());
        Settle();
        EXPECT_EQ(checker->LastCheckTime, c.expected);
        EXPECT_EQ(CustomeTimer::startTime, c.expected);
        EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), c.expected);  // the tick was taken with it
        clock->Advance(TimeSpan::FromSeconds(12));
        EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), c.expected.AddSeconds(12));
    }
}

TEST_F(CheckerTest, ASuccessWithoutUsableServerTimeFailsEveryQueryAndLeavesLaterChecksPossible) {
    const std::vector<HttpResponse> unusable = {
        HttpResponse::Ok(),                                                     // no Date
        DatedReply("yesterday at noon"),                                        // a Date that does not parse
        DatedReply(kServerDate, "soon"),                                        // an Age that is no number
    };
    for (const HttpResponse& reply : unusable) {
        SCOPED_TRACE(reply.headers.Get("Date").value_or("no Date") + " / " + reply.headers.Get("Age").value_or("no Age"));
        // The previous case ended with a good reply that anchored the clock, so it is cleared for
        // the MinValue check below to mean anything.
        CustomeTimer::Reset();
        // A responder gives the same reply to every request, so the retry fails in the same way as
        // the first attempt.
        http->SetResponder([reply](const Platform::HttpRequest&) { return reply; });
        LogCapture log;
        Asker asker;
        bool gated = false;
        const size_t before = Requests();
        // The gated action and the two queries after it join the same check, which is why the
        // count rises by only 2.
        checker->IsInternetAvailable([&] { gated = true; });
        checker->CheckConnection(asker.Query());
        checker->CheckConnection(asker.Query(false));
        Settle();
        EXPECT_EQ(Requests() - before, 2u);  // it counts as a failure, so it is retried
        EXPECT_EQ(asker.answers, (std::vector<bool>{false, false}));
        EXPECT_FALSE(gated);
        // A failed check keeps the action for a later retry instead of discarding it.
        EXPECT_TRUE(checker->HasStoredAction());
        EXPECT_FALSE(checker->IsChecking());
        EXPECT_EQ(CustomeTimer::startTime, Engine::DateTime::MinValue());
        EXPECT_TRUE(log.Contains("no server time", LogLevel::Warning));
        EXPECT_TRUE(popup->active);

        // The next check runs, and a good reply lets the stored action go ahead.
        http->SetResponder([](const Platform::HttpRequest&) { return DatedReply(); });
        checker->RetryConnection();
        Settle();
        EXPECT_TRUE(gated);
        EXPECT_FALSE(popup->active);
        EXPECT_EQ(CustomeTimer::startTime, kServerNow);
    }
}

TEST_F(CheckerTest, APlainHttpEndpointElsewhereIsRefusedWithoutARequest) {
    checker->_URL = "http://connectivity.example.test/check";
    LogCapture log;
    Asker asker;
    checker->CheckConnection(asker.Query());
    Settle();
    EXPECT_EQ(Requests(), 0u);
    // A refused address still answers the query, with false, so the caller is not left waiting.
    EXPECT_EQ(asker.answers, (std::vector<bool>{false}));
    // One error only: the refusal is not repeated as a failed request would be.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("https", LogLevel::Error));
    EXPECT_EQ(CustomeTimer::startTime, Engine::DateTime::MinValue());
    EXPECT_FALSE(checker->IsChecking());
}

TEST_F(CheckerTest, TheGatedActionRunsOnceOnSuccessAndWaitsForTheRetryWhileOffline) {
    http->SetResponder([](const Platform::HttpRequest&) { return Offline(); });
    std::vector<std::string> ran;
    checker->IsInternetAvailable([&] { ran.push_back("shop"); });
    Settle();
    // There is room for one stored action, so "shop" is lost here and only "advert" can run after
    // the retry.
    checker->IsInternetAvailable([&] { ran.push_back("advert"); });  // replaces the stored one
    Settle();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(popup->shows, 1);  // shown once, not again while it is up
    EXPECT_EQ(sdk->openings, (std::vector<bool>{true}));

    http->SetResponder([](const Platform::HttpRequest&) { return DatedReply(); });
    // The tap passes through the button and its lock to the retry callback that the checker handed
    // over when it showed the popup.
    popup->TapRetry();
    Settle();
    EXPECT_EQ(ran, (std::vector<std::string>{"advert"}));
    EXPECT_EQ(popup->hides, 1);
    // The action is cleared once it has run; otherwise the next successful retry would run it
    // again.
    EXPECT_FALSE(checker->HasStoredAction());

    // A later retry does not call it again; it only checks.
    const size_t before = Requests();
    checker->RetryConnection();
    Settle();
    EXPECT_EQ(Requests(), before + 1);
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(popup->hides, 1);  // hidden already
}

TEST_F(CheckerTest, QueriesWithoutPopupOrWithAGoneSourceAreAnsweredQuietly) {
    http->SetResponder([](const Platform::HttpRequest&) { return Offline(); });
    Asker asker;
    InternetCheckHandlePtr quiet = asker.Query(false);
    checker->CheckConnection(quiet);
    Settle();
    EXPECT_EQ(asker.answers, (std::vector<bool>{false}));
    EXPECT_EQ(popup->shows, 0);
    EXPECT_TRUE(sdk->openings.empty());

    int called = 0;
    Engine::GameObject* gone = Engine::GameObject::Create("Gone");
    InternetCheckHandlePtr orphan = InternetCheckHandle::Make(gone, [&](InternetCheckHandle&) { ++called; }, true);
    InternetCheckHandlePtr anonymous = InternetCheckHandle::Make(nullptr, [&](InternetCheckHandle&) { ++called; }, false);
    checker->CheckConnection(orphan);
    checker->CheckConnection(anonymous);
    // The source goes after its query was accepted but before the reply comes. The handle is still
    // completed, but its callback is skipped, as it is for a query with a null source.
    Engine::Destroy(gone);
    Settle();
    EXPECT_TRUE(orphan->IsDone());
    EXPECT_TRUE(anonymous->IsDone());
    EXPECT_EQ(called, 0);
    EXPECT_EQ(popup->shows, 1);  // the orphan still asked for the popup
}

TEST_F(CheckerTest, AThrowingAnswerDoesNotStopTheOthers) {
    http->SetResponder([](const Platform::HttpRequest&) { return DatedReply(); });
    Asker asker;
    // The throwing query is handed over first, so the second is answered only if the exception is
    // caught around each callback.
    checker->CheckConnection(InternetCheckHandle::Make(asker.source, [](InternetCheckHandle&) { throw std::runtime_error("boom"); }, true));
    checker->CheckConnection(asker.Query());
    LogCapture log;
    Settle();
    EXPECT_EQ(asker.answers, (std::vector<bool>{true}));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST_F(CheckerTest, ACheckStoppedWithItsObjectDoesNotBlockLaterChecks) {
    Asker asker;
    checker->CheckConnection(asker.Query());  // the scripted client holds the reply back
    Engine::Step(0.01);
    // Switching the object off stops the check halfway. The checking state must be cleared with
    // it, or later queries would wait on a check that no longer runs, while the query already
    // waiting has to be kept.
    checker->gameObject()->SetActive(false);
    checker->gameObject()->SetActive(true);
    EXPECT_FALSE(checker->IsChecking());
    http->Enqueue(DatedReply());
    checker->CheckConnection(asker.Query());
    Settle();
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, true}));  // the waiting query is answered too
}

TEST_F(CheckerTest, TheLoopChecksPeriodicallyAndDrivesThePopup) {
    checker->_timeBetweenCheck = 10.0f;
    checker->StartInternetCheck();
    Engine::Step(9.0);
    // The loop waits out its interval first: 9 s of the 10 have passed and nothing has been sent.
    EXPECT_EQ(Requests(), 0u);
    http->SetResponder([](const Platform::HttpRequest&) { return Offline(); });
    Engine::Step(1.0);
    Settle();
    EXPECT_EQ(Requests(), 2u);
    EXPECT_TRUE(popup->active);

    http->SetResponder([](const Platform::HttpRequest&) { return DatedReply(); });
    Engine::Step(10.0);
    Settle();
    EXPECT_EQ(Requests(), 3u);
    EXPECT_FALSE(popup->active);
    // The popup opened once, for the failed round; the successful one only closed it.
    EXPECT_EQ(sdk->openings.size(), 1u);
}

// Frames of half a second from time zero keep every wait's end exact.
static void Halves(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step(0.5);
}

TEST_F(CheckerTest, TheRetryButtonIsLockedForTheTimeOutPlusOneSecond) {
    http->SetResponder([](const Platform::HttpRequest&) { return Offline(); });
    checker->IsInternetAvailable([] {});
    Halves(2);  // the request and its retry fail: the popup is up at 1 s
    ASSERT_TRUE(popup->active);
    ASSERT_TRUE(popup->button->IsInteractable());
    // Counts below are relative to this value, since the failed check before it has already used
    // requests.
    const size_t before = Requests();

    popup->TapRetry();
    EXPECT_EQ(Requests(), before + 1);  // at once, in the tap
    EXPECT_FALSE(popup->button->IsInteractable());
    EXPECT_TRUE(popup->lock.IsLocked());
    EXPECT_EQ(popup->clickSounds, 1);
    Halves(2);
    EXPECT_FALSE(checker->IsChecking());
    EXPECT_EQ(Requests(), before + 2);  // the failed retry's immediate second request

    // Presses during the lock do nothing, even one that reaches the lock itself.
    popup->TapRetry();
    // This call goes past the disabled button, so only the lock's own state can stop it.
    popup->lock.OnRetryButtonClicked();
    EXPECT_EQ(Requests(), before + 2);

    // Two frames ran after the tap and nine more follow: 11 halves are 5.5 s. With a time-out of 5
    // s the lock lasts 6 s, which the twelfth frame completes.
    Halves(9);  // 5.5 s after the tap
    EXPECT_TRUE(popup->lock.IsLocked());
    EXPECT_FALSE(popup->button->IsInteractable());
    Halves(1);  // 6 s: the time-out plus one second
    EXPECT_FALSE(popup->lock.IsLocked());
    EXPECT_TRUE(popup->button->IsInteractable());

    popup->TapRetry();
    EXPECT_EQ(Requests(), before + 3);
}

TEST_F(CheckerTest, ShowingThePopupAgainUnlocksItsButton) {
    http->SetResponder([](const Platform::HttpRequest&) { return Offline(); });
    checker->IsInternetAvailable([] {});
    Halves(2);
    popup->TapRetry();
    Halves(2);
    // Only 1 s of the 6 s lock has passed, so the next showing has to end it early.
    ASSERT_TRUE(popup->lock.IsLocked());

    // Online for a moment, then offline again: the new showing starts unlocked.
    http->SetResponder([](const Platform::HttpRequest&) { return DatedReply(); });
    checker->InternetAvailable();
    Halves(1);
    EXPECT_FALSE(popup->active);
    http->SetResponder([](const Platform::HttpRequest&) { return Offline(); });
    checker->InternetAvailable();
    Halves(2);
    EXPECT_EQ(popup->shows, 2);
    EXPECT_FALSE(popup->lock.IsLocked());
    EXPECT_TRUE(popup->button->IsInteractable());

    // The earlier lock no longer runs: a new press holds for its full six seconds.
    popup->TapRetry();
    Halves(11);
    // The first tap came 2.5 s before this one, so its lock, if still running, would release the
    // button 3.5 s into the new one. Being locked at 5.5 s shows that the old wait was dropped.
    EXPECT_TRUE(popup->lock.IsLocked());
    Halves(1);
    EXPECT_FALSE(popup->lock.IsLocked());
}
