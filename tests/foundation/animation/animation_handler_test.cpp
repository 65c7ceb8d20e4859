/*
 * Checks the delayed calls of AnimationHandler and the shared waits of YieldCache by stepping the
 * engine by hand and counting callbacks. Each wait is a coroutine on some component, either the
 * handler or a given host, and ends with it. Game time, frames or a clip's length decide when the
 * callback comes, so the tests choose step sizes on both sides of the due moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/routine/routine.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/animation/yield_cache.h"
#include "support/engine_fixture.h"

using Orvyn::Foundation::AnimationHandler;
using Orvyn::Foundation::AnimatorClipSource;
using Orvyn::Foundation::YieldCache;

// The clip tests below use FakeClips, so this line is what proves that the real animator also fits
// the interface the handler asks for.
static_assert(AnimatorClipSource<Engine::Animator>);

namespace {

// An unknown clip has length 0. The transparent comparison lets the map be searched with a
// string_view without building a string.
struct FakeClips {
    std::map<std::string, float, std::less<>> lengths;
    float GetClipLength(std::string_view name) const {
        auto it = lengths.find(name);
        return it == lengths.end() ? 0.0f : it->second;
    }
};

struct Host : Engine::Behaviour {};

struct AnimationHandlerTest : EngineTest {
    AnimationHandler* handler = nullptr;
    Host* host = nullptr;
    int calls = 0;
    // The callback refers to the fixture's counter through this, so it must not outlive the test.
    AnimationHandler::Action Count() {
        return [this] { ++calls; };
    }

    void SetUp() override {
        EngineTest::SetUp();
        handler = Engine::GameObject::Create("AnimationHandler")->AddComponent<AnimationHandler>();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
};

}  // namespace

TEST_F(AnimationHandlerTest, SecondsWaitFiresOnceWhenGameTimeHasPassed) {
    handler->WaitAndCall(0.5f, Count());
    // After this step 0.3 of the 0.5 seconds have passed; the next brings the total to 0.6 and the
    // call is due.
    Engine::Step(0.3);
    EXPECT_EQ(calls, 0);
    Engine::Step(0.3);
    EXPECT_EQ(calls, 1);
    Engine::StepFrames(5, 1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationHandlerTest, TimeScaleZeroHoldsTheWaitAndZeroDelayWaitsOneFrame) {
    Engine::Time::SetTimeScale(0.0f);
    handler->WaitAndCall(0.5f, Count());
    // Ten seconds of real time pass here, but at time scale 0 they add nothing to the wait.
    Engine::StepFrames(10, 1.0);
    EXPECT_EQ(calls, 0);
    Engine::Time::SetTimeScale(1.0f);
    Engine::Step(0.6);
    EXPECT_EQ(calls, 1);

    // Zero and negative delays both wait for the next frame, even one of zero length. The null
    // callback is accepted and adds nothing, so the count goes from 1 to 3.
    handler->WaitAndCall(0.0f, Count());
    handler->WaitAndCall(-1.0f, Count());
    handler->WaitAndCall(0.0f, nullptr);
    EXPECT_EQ(calls, 1);
    Engine::Step(0.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationHandlerTest, HostBoundCallsDieWithTheirHost) {
    handler->WaitAndCall(host, 0.5f, Count());
    Engine::Destroy(host->gameObject());
    Engine::StepFrames(3, 1.0);
    EXPECT_EQ(calls, 0);

    auto* sleeper = Engine::GameObject::Create("Sleeper")->AddComponent<Host>();
    handler->WaitAndCall(sleeper, 0.5f, Count());
    // Deactivating the object ends the wait for good. Activating it again does not resume it,
    // although enough time passes afterwards.
    sleeper->gameObject()->SetActive(false);
    Engine::Step(1.0);
    sleeper->gameObject()->SetActive(true);
    Engine::Step(1.0);
    EXPECT_EQ(calls, 0);

    // Calls on the handler itself die with the handler.
    handler->WaitAndCall(0.5f, Count());
    Engine::Destroy(handler);
    Engine::Step(1.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(AnimationHandlerTest, HostBoundCallRunsWhileTheHostLives) {
    handler->WaitAndCall(host, 1.0f, Count());
    Engine::Destroy(handler->gameObject());  // the handler is only the messenger
    Engine::Step(0.5);
    EXPECT_EQ(calls, 0);
    Engine::Step(0.5);
    EXPECT_EQ(calls, 1);

    Engine::LogCapture log;
    AnimationHandler* orphan = Engine::GameObject::Create("Other")->AddComponent<AnimationHandler>();
    // A null host is refused with an error: the call does not fall back to the handler, and the
    // count stays at 1.
    orphan->WaitAndCall(nullptr, 0.1f, Count());
    Engine::Step(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("without a host component", Engine::LogLevel::Error));
}

TEST_F(AnimationHandlerTest, FrameWaitCallsOnTheCountthFrame) {
    // A count of 3 means the callback runs in the third step after this one, whatever the length
    // of the steps.
    Engine::Coroutine handle = handler->WaitForNumberOfFrames(3, Count());
    EXPECT_TRUE(handle);
    Engine::Step(0.0);
    Engine::Step(0.0);
    EXPECT_EQ(calls, 0);
    Engine::Step(0.0);
    EXPECT_EQ(calls, 1);
    Engine::StepFrames(3);
    EXPECT_EQ(calls, 1);

    // With zero or fewer frames the callback runs inside the call itself, unlike a zero delay in
    // seconds, which still waits one frame.
    handler->WaitForNumberOfFrames(0, Count());
    EXPECT_EQ(calls, 2);
    handler->WaitForNumberOfFrames(-4, Count());
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationHandlerTest, ClipWaitsLastTheClipOrOneFrameWhenItIsMissing) {
    FakeClips clips{{{"Open", 1.0f}, {"Close", 0.25f}}};
    EXPECT_EQ(AnimationHandler::GetAnimatorClipLength(&clips, "Open"), 1.0f);
    // Clip names are compared with their case, so "open" is a missing clip of length 0.
    EXPECT_EQ(AnimationHandler::GetAnimatorClipLength(&clips, "open"), 0.0f);

    Engine::Coroutine open = handler->WaitAndCall(&clips, "Open", Count());
    EXPECT_TRUE(open.IsRunning());
    Engine::Step(0.9);
    EXPECT_EQ(calls, 0);
    Engine::Step(0.2);
    EXPECT_EQ(calls, 1);

    handler->WaitAndCall(&clips, "Missing", Count());
    EXPECT_EQ(calls, 1);
    Engine::Step(0.0);
    EXPECT_EQ(calls, 2);

    Engine::LogCapture log;
    // A null animator is treated like a missing clip, with a warning: the callback still comes one
    // frame later, so a caller waiting on it is not left stuck.
    handler->WaitAndCall(static_cast<const FakeClips*>(nullptr), "Open", Count());
    Engine::Step(0.0);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains("No animator for the clip 'Open'", Engine::LogLevel::Warning));

    handler->WaitAndCall(host, &clips, "Close", Count());
    Engine::Destroy(host);
    Engine::Step(1.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationHandlerTest, YieldCacheSharesOneWaitPerExactDuration) {
    EXPECT_EQ(&YieldCache::WaitSeconds(1.0f), &YieldCache::WaitSeconds(1.0f));
    // The next float after 1.0 already gets a wait of its own, so durations are not rounded
    // together.
    EXPECT_NE(&YieldCache::WaitSeconds(1.0f), &YieldCache::WaitSeconds(std::nextafter(1.0f, 2.0f)));
    // The two zeros compare equal and must share one entry.
    EXPECT_EQ(&YieldCache::WaitSeconds(0.0f), &YieldCache::WaitSeconds(-0.0f));
    EXPECT_EQ(&YieldCache::WaitSecondsRealtime(1.0f), &YieldCache::WaitSecondsRealtime(1.0f));
    EXPECT_EQ(YieldCache::WaitSeconds(0.25f).seconds, 0.25);
}

namespace {
// The counter is passed by pointer and used after each wait, so it must outlive the routine.
Engine::Routine WaitCachedThenCount(int* calls) {
    co_await YieldCache::WaitSeconds(0.5f);
    ++*calls;
    co_await YieldCache::WaitSecondsRealtime(0.5f);
    ++*calls;
}
}  // namespace

TEST_F(AnimationHandlerTest, CachedWaitsDriveRoutinesOnScaledAndRealTime) {
    host->StartCoroutine(WaitCachedThenCount(&calls));
    // The step ends the first wait only; the real-time wait begins here and needs a further step.
    Engine::Step(0.6);
    EXPECT_EQ(calls, 1);
    Engine::Time::SetTimeScale(0.0f);
    Engine::Step(0.6);  // real time goes on at time scale 0
    EXPECT_EQ(calls, 2);
}
