/*
 * Drives coroutines on a virtual clock and checks in which frame each one resumes, ends or is
 * stopped. Runner holds the routines under test and writes a tagged frame number to its journal at
 * each point passed. The tests start a routine, advance time with Step or StepFrames, then compare
 * the journal and the handle's running state. A routine runs up to its first wait inside
 * StartCoroutine, so the first entries carry the frame of the start.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/routine/routine.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

using namespace Engine;
using Journal = std::vector<std::string>;

namespace {

// Writes "<tag>@<frame>" each time a routine passes a point.
struct Runner : Behaviour {
    Journal journal;
    void Mark(const std::string& tag) { journal.push_back(tag + "@" + std::to_string(Time::frameCount())); }

    // The kind picks one wait. For any other number nothing suspends, and both marks fall in the
    // same frame.
    Routine Waits(int kind, double seconds) {
        Mark("begin");
        if (kind == 0) co_await NextFrame{};
        if (kind == 1) co_await WaitForSeconds(seconds);
        if (kind == 2) co_await WaitForSecondsRealtime(seconds);
        if (kind == 3) co_await WaitForEndOfFrame{};
        Mark("end");
    }
    Routine Until(bool* flag) {
        // The condition is a named local, so it lives in the coroutine's frame and lasts across
        // the suspension. The flag is only pointed to, so the test's variable must outlive the
        // routine.
        std::function<bool()> ready = [flag] { return *flag; };
        co_await WaitUntil(ready);
        Mark("until");
        std::function<bool()> holding = [flag] { return *flag; };
        co_await WaitWhile(holding);
        Mark("while");
    }
    Routine Child(int frames) {
        Mark("child-begin");
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        Mark("child-end");
    }
    Routine Parent() {
        Mark("parent-begin");
        co_await Child(2);
        co_await Child(0);  // finishes at once: the parent goes on in the same frame
        Mark("parent-end");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            Mark("tick");
        }
    }
    Routine Throws() {
        // Waiting first moves the throw out of StartCoroutine and into a later frame.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine AwaitHandle(Coroutine other) {
        co_await other;
        Mark("joined");
    }
    Routine DestroysOwner() {
        co_await NextFrame{};
        Destroy(gameObject());
        // Touching the runner is still allowed here, as a destroyed object keeps its memory until
        // the frame ends. The next wait is never resumed.
        Mark("after-destroy");
        co_await NextFrame{};
        Mark("never");
    }
};

struct RoutineTest : EngineTest {
    Runner* runner = nullptr;
    // The base set-up must come first, since the runner is created in the engine it starts.
    void SetUp() override {
        EngineTest::SetUp();
        runner = GameObject::Create("runner")->AddComponent<Runner>();
    }
};

}  // namespace

TEST_F(RoutineTest, EveryWaitKindOnTheVirtualClock) {
    struct Case {
        int kind;
        double seconds;
        int frames;  // frames of 0.1 s after which "end" appears
    } cases[] = {{0, 0, 1}, {1, 0, 1}, {1, 0.25, 3}, {2, 0.25, 3}};
    // With steps of 0.1, a wait of 0.25 is still short at 0.2 and ends in the third frame. A wait
    // of zero seconds still costs one frame.
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " seconds " + std::to_string(c.seconds));
        runner->journal.clear();
        const int64_t start = Time::frameCount();
        runner->StartCoroutine(runner->Waits(c.kind, c.seconds));
        EXPECT_EQ(runner->journal, (Journal{"begin@" + std::to_string(start)}));
        for (int i = 0; i < c.frames - 1; ++i) Step(0.1);
        // One frame before the due time only "begin" may be there, which catches a wait that ends
        // early.
        EXPECT_EQ(runner->journal.size(), 1u);
        Step(0.1);
        EXPECT_EQ(runner->journal.back(), "end@" + std::to_string(start + c.frames));
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsOnly) {
    Runner* other = GameObject::Create("other")->AddComponent<Runner>();
    runner->StartCoroutine(runner->Waits(1, 0.5));
    other->StartCoroutine(other->Waits(2, 0.5));
    Time::SetTimeScale(0);
    // Ten frames add 1.0 to unscaled time and nothing to scaled time, so only the realtime wait of
    // 0.5 is over.
    StepFrames(10, 0.1);
    EXPECT_EQ(runner->journal.size(), 1u);
    EXPECT_EQ(other->journal.size(), 2u);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    Time::SetTimeScale(1);
    // Six frames give 0.6 of scaled time, one frame more than the 0.5 needed, so rounding in the
    // sum cannot decide the result.
    StepFrames(6, 0.1);
    EXPECT_EQ(runner->journal.size(), 2u);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    struct Late : Behaviour {
        Runner* runner = nullptr;
        bool started = false;
        // Starting the routine from Update puts its wait in the middle of a frame, so it can end
        // after LateUpdate of that same frame.
        void Update() override {
            if (!started) runner->StartCoroutine(runner->Waits(3, 0));
            started = true;
        }
        void LateUpdate() override { runner->Mark("late"); }
    };
    GameObject::Create("late")->AddComponent<Late>()->runner = runner;
    Step(0.1);
    EXPECT_EQ(runner->journal, (Journal{"begin@1", "late@1", "end@1"}));
}

TEST_F(RoutineTest, ConditionsAreCheckedOnceAFrame) {
    bool flag = true;
    runner->StartCoroutine(runner->Until(&flag));
    EXPECT_EQ(runner->journal, (Journal{"until@0"}));  // already true: no wait
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(runner->journal.size(), 1u);
    // Nothing happens when the flag changes. The waiting routine sees it at its check in the next
    // step, which is frame 3.
    flag = false;
    Step(0.1);
    EXPECT_EQ(runner->journal.back(), "while@3");
}

TEST_F(RoutineTest, NestedRoutinesAndJoiningAHandle) {
    Coroutine parent = runner->StartCoroutine(runner->Parent());
    Coroutine joiner = runner->StartCoroutine(runner->AwaitHandle(parent));
    EXPECT_TRUE(parent.IsRunning());
    StepFrames(2, 0.1);
    // Everything after the second frame's resume runs in one chain: the first child ends, the
    // second runs without waiting, the parent ends, and the routine joined to it goes on, all in
    // frame 2.
    EXPECT_EQ(runner->journal, (Journal{"parent-begin@0", "child-begin@0", "child-end@2", "child-begin@2", "child-end@2",
                                        "parent-end@2", "joined@2"}));
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_FALSE(joiner.IsRunning());
}

TEST_F(RoutineTest, StopAndDeactivationEndRoutinesAtOnce) {
    Coroutine a = runner->StartCoroutine(runner->Forever());
    Step(0.1);
    EXPECT_EQ(runner->journal.size(), 1u);
    runner->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    Step(0.1);
    EXPECT_EQ(runner->journal.size(), 1u);

    // Disabling only the component leaves routines running; deactivating the object stops them.
    Coroutine b = runner->StartCoroutine(runner->Forever());
    runner->SetEnabled(false);
    Step(0.1);
    EXPECT_EQ(runner->journal.size(), 2u);
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(b.IsRunning());
    // Activating the object again does not bring back a routine that deactivation ended, so the
    // count stays at 2.
    runner->gameObject()->SetActive(true);
    Step(0.1);
    EXPECT_EQ(runner->journal.size(), 2u);

    // Both are stopped before their first wait is over, so neither writes a tick.
    runner->StartCoroutine(runner->Forever());
    runner->StartCoroutine(runner->Forever());
    runner->StopAllCoroutines();
    Step(0.1);
    EXPECT_EQ(runner->journal.size(), 2u);
}

TEST_F(RoutineTest, OwnerDestroyedInsideItsRoutine) {
    Ref<Runner> ref = runner;
    Coroutine c = runner->StartCoroutine(runner->DestroysOwner());
    Step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(c.IsRunning());
    Step(0.1);  // the frame was freed; nothing resumes it
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    LogCapture log;
    Coroutine c = runner->StartCoroutine(runner->Throws());
    // A second routine on the same runner shows that the exception ends only the one that threw.
    Coroutine other = runner->StartCoroutine(runner->Forever());
    Step(0.1);
    EXPECT_TRUE(log.Contains("routine broke", LogLevel::Error));
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(other.IsRunning());
}

TEST_F(RoutineTest, StartOnAnInactiveObjectFails) {
    LogCapture log;
    runner->gameObject()->SetActive(false);
    Coroutine c = runner->StartCoroutine(runner->Forever());
    // The handle itself tests false, so a caller can tell that nothing was started.
    EXPECT_FALSE(c);
    EXPECT_TRUE(log.Contains("inactive", LogLevel::Error));
}
