/*
 * Tests single tweens through their handles: start, delay, loops, pause, jump, completion, kill,
 * and what happens when a callback, setter or target fails. Most tests build a linear tween on the
 * fixture's value, step the frame loop and compare the value, the journal and the state of the
 * handle. The journal shows order as well as presence, so an extra or misplaced callback fails a
 * test. A handle tests false once its tween has died, and many tests end on that check.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

// A float property and the journal of everything a tween on it reports.
class TweenTest : public EngineTest {
protected:
    // Both the source and the result of the tween. The getter reads it when the tween starts, so a
    // test sets it beforehand to choose the start value.
    float value = 0.0f;
    // Counts setter calls, which shows that a tween wrote nothing even where the value would look
    // the same.
    int sets = 0;

    TweenerHandle<float> Linear(float end, float duration) {
        return Tweens::To([this] { return value; },
                          [this](float v) {
                              value = v;
                              ++sets;
                          },
                          end, duration)
            .SetEase(Ease::Linear);
    }

    // Returns the handle type it was given, so typed calls can still be chained after it. The
    // handle comes in by copy, but the callbacks attach to the tween it refers to.
    template <class H>
    H Journaled(H handle, const std::string& tag = "") {
        // The inner lambda outlives this call, so it copies the tag. It keeps `what` as a bare
        // pointer, which is fine for the string literals passed below.
        auto note = [this, tag](const char* what) { return [this, tag, what] { journal.push_back(tag + what); }; };
        return handle.OnStart(note("start"))
            .OnStepComplete(note("step"))
            .OnComplete(note("complete"))
            .OnKill(note("kill"));
    }
};

TEST_F(TweenTest, RunsOnTheFrameLoopAndDiesWhenDone) {
    auto tween = Journaled(Linear(10.0f, 1.0f));
    int updates = 0;
    tween.OnUpdate([&] { ++updates; });
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(value, 0.0f);  // nothing happens before the frame

    Step(0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.75f);
    EXPECT_FLOAT_EQ(tween.ElapsedPercentage(), 0.75f);
    Step(0.5);  // past the end: clamped
    EXPECT_FLOAT_EQ(value, 10.0f);
    // One update for each frame, including the one that finishes the tween.
    EXPECT_EQ(updates, 3);
    // The last frame reports the loop step first, then completion, then the kill.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(tween);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    auto tween = Journaled(Linear(10.0f, 1.0f)).SetDelay(0.5f);
    Step(0.25);
    EXPECT_EQ(sets, 0);
    EXPECT_TRUE(journal.empty());
    value = 6.0f;  // changed during the delay: the tween starts from here
    Step(0.5);     // 0.25 into the tween
    // Of the 0.75 s played, 0.5 went to the delay and the remaining 0.25 carried into the tween: 6
    // + (10 - 6) * 0.25 = 7.
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(tween.ElapsedDelay(), 0.5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        float at1_25, at2_5, end;
    };
    // At 1.25 the second loop is a quarter done: Restart shows 2.5, Yoyo is on its way back at
    // 7.5, and Incremental adds to the 10 already gained for 12.5. At 2.5 the third loop is half
    // done, which gives 5, 5 and 20 + 5 = 25.
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 5.0f, 10.0f},
        {LoopType::Yoyo, 7.5f, 5.0f, 10.0f},  // three loops: there, back, there
        {LoopType::Incremental, 12.5f, 25.0f, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ResetEngine();
        value = 0.0f;
        journal.clear();
        auto tween = Journaled(Linear(10.0f, 1.0f)).SetLoops(3, c.type);
        Step(1.25);
        EXPECT_FLOAT_EQ(value, c.at1_25);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        Step(1.25);
        EXPECT_FLOAT_EQ(value, c.at2_5);
        // Goes to 3.5 s, past the end of the third loop, so the value must stop at the final one.
        Step(1.0);
        EXPECT_FLOAT_EQ(value, c.end);
        // The last loop reports its step too, so there are three steps before the completion.
        EXPECT_EQ(journal, (std::vector<std::string>{"start", "step", "step", "step", "complete", "kill"}));
    }
}

TEST_F(TweenTest, YoyoWithAnEvenCountEndsAtTheStartAndPlaysTheEaseBackwards) {
    // The later SetEase replaces the linear one set by the helper.
    Linear(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InQuad);
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 0.625f);  // 10 * 0.25^2
    Step(1.0);                       // 0.25 into the way back: mirrored, 10 * 0.75^2
    EXPECT_FLOAT_EQ(value, 5.625f);
    Step(1.0);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
    auto tween = Journaled(Linear(10.0f, 1.0f)).SetLoops(-1);
    // A single frame spans a hundred whole loops and half of the next. All of them must be
    // counted, and the value must come from the remaining 0.5 s.
    Step(100.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 100);
    tween.Complete();  // means nothing for an endless tween
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    auto plain = Journaled(Linear(10.0f, 1.0f), "a.");
    float other = 0.0f;
    auto completed = Journaled(Tweens::To([&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f), "b.");
    Step(0.5);
    plain.Kill();
    completed.Kill(true);
    EXPECT_FLOAT_EQ(value, 5.0f);  // left where it was
    EXPECT_FLOAT_EQ(other, 4.0f);  // jumped to the end
    // A plain kill reports only the kill. Kill(true) reports completion first, with no step entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.kill", "b.complete", "b.kill"}));
    EXPECT_FALSE(plain);
    EXPECT_FALSE(completed);
    plain.Kill();  // a dead handle is harmless
    // Calls with a dot on a dead handle are ignored and can still be chained, while the arrow on
    // the next line throws.
    plain.SetEase(Ease::InQuad).OnComplete([] { FAIL(); });
    EXPECT_THROW(plain->Play(), DeadReferenceError);
    Step(1.0);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, KillAndCompleteByIdOrTarget) {
    GameObject* owner = GameObject::Create("owner");
    float a = 0, b = 0, c = 0;
    // The lambdas refer to the caller's variable, not to the parameter, so they stay valid after
    // `make` returns.
    auto make = [](float& v) { return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f); };
    make(a).SetId("flip");
    make(b).SetId(7).SetTarget(owner);
    make(c).SetId(owner);
    EXPECT_TRUE(Tweens::IsTweening("flip"));
    EXPECT_TRUE(Tweens::IsTweening(owner));
    EXPECT_FALSE(Tweens::IsTweening("nothing"));

    // One object matches either as id or as target. The flag completes the tweens, so both values
    // jump to 1.
    EXPECT_EQ(Tweens::Kill(owner, true), 2);  // b by target, c by id
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // The tween with id 7 was b, which has just died, so nothing matches.
    EXPECT_EQ(Tweens::Kill(7), 0);
    EXPECT_EQ(Tweens::Complete("flip"), 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, KillAllCompleteAllAndCounts) {
    float a = 0, b = 0;
    Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f);
    auto paused = Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 1.0f);
    paused.Pause();
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 2);
    // Completing reaches the paused tween as well, so both are counted and both values arrive.
    EXPECT_EQ(Tweens::CompleteAll(), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    Linear(1.0f, 1.0f);
    Linear(2.0f, 1.0f);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0.0f, unscaled = 0.0f;
    bool called = false;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // Shares its clock with the unscaled tween, so it fires after two frames of 0.25 even though
    // game time stands still.
    Tweens::DelayedCall(0.5f, [&] { called = true; });  // unscaled by default
    Time::SetTimeScale(0.0f);
    Step(0.25);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    Step(0.25);
    EXPECT_TRUE(called);
    // The next frame gives the scaled tween 0.25 * 2 = 0.5 s, its first progress. The unscaled one
    // adds a plain 0.25 to its 0.5.
    Time::SetTimeScale(2.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, ScaledDelayedCallWaitsForGameTime) {
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; }, false);
    Time::SetTimeScale(0.5f);
    // At half speed this is 0.375 s of game time, short of the 0.5 s wait. The next 0.25 s adds
    // 0.125 and reaches it exactly.
    Step(0.75);
    EXPECT_FALSE(called);
    Step(0.25);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutTouchingItAgain) {
    GameObject* object = GameObject::Create("target");
    // The target is the transform while the game object gets destroyed, so the tween must notice
    // that the component went with its owner.
    auto tween = Journaled(Linear(10.0f, 1.0f)).SetTarget(object->transform());
    Step(0.25);
    const int setsBefore = sets;
    Destroy(object);
    Step(0.25);
    // The value alone could not prove this, as a last write might repeat the same number.
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "kill"}));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, KilledByATargetDestroyedBeforeItStarts) {
    GameObject* object = GameObject::Create("target");
    // The delay keeps the tween from starting, so the journal must hold the kill alone and the
    // setter must stay unused.
    auto tween = Journaled(Linear(10.0f, 1.0f)).SetTarget(object).SetDelay(1.0f);
    tween.Pause();
    Destroy(object);  // even a paused tween goes
    Step(0.1);
    EXPECT_EQ(sets, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"kill"}));
}

TEST_F(TweenTest, PausePlayGotoAndRestart) {
    auto tween = Linear(10.0f, 1.0f);
    Step(0.25);
    tween.Pause();
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween.IsPlaying());
    // Applies the value at once, without a frame, and leaves the tween paused.
    tween.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    // Play goes on from the position Goto set: 0.75 + 0.125 = 0.875.
    Step(0.125);
    EXPECT_FLOAT_EQ(value, 8.75f);
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);  // the start shows at once
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tween.Goto(1.0f);  // the end completes
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, WithoutAutoKillAFinishedTweenStaysForARestart) {
    auto tween = Journaled(Linear(10.0f, 1.0f)).SetAutoKill(false);
    // Finishing stops the tween but keeps it in the manager: it is active and complete, and no
    // longer counts as playing.
    Step(1.0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);
    tween.Restart();
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(0.5);
    // The second run reports its step and completion again but not the start, and there is no kill
    // entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "step", "complete", "step", "complete"}));
}

TEST_F(TweenTest, FromAndRelative) {
    value = 2.0f;
    Linear(10.0f, 1.0f).From();  // from 10 back to 2; the start shows at once
    EXPECT_FLOAT_EQ(value, 10.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 6.0f);
    // The first tween is only half done and would go on writing to `value`, so it is dropped here.
    ResetEngine();

    value = 2.0f;
    // The end is taken as an offset from the start: 2 + 3 = 5.
    Linear(3.0f, 1.0f).SetRelative();
    Step(1.0);
    EXPECT_FLOAT_EQ(value, 5.0f);

    value = 2.0f;
    // From with a value replaces the start and keeps the end, so the tween runs from 0 to 4 and
    // ignores the current 2.
    Linear(4.0f, 1.0f).From(0.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    Linear(10.0f, 1.0f).OnUpdate([] { throw std::runtime_error("bad update"); });
    // The callback throws in both frames, yet the value reaches 7.5, so an exception neither stops
    // nor kills the tween.
    Step(0.5);
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_TRUE(log.Contains("bad update", LogLevel::Error));
}

TEST_F(TweenTest, ASetterThatThrowsKillsOnlyItsTween) {
    LogCapture log;
    Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("gone"); }, 1.0f, 1.0f);
    auto fine = Linear(10.0f, 1.0f);
    Step(0.5);
    // The throwing tween died in its first frame, and the other one in the same frame still ran.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    EXPECT_TRUE(fine);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(log.Contains("gone", LogLevel::Error));
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    // Declared outside the callback so that the tween made in there can be assigned to it.
    TweenHandle second;
    auto first = Linear(10.0f, 0.5f).OnComplete([&] {
        second = Linear(0.0f, 0.5f);  // waits for the next frame
    });
    float other = 0.0f;
    auto victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    // `first` was made before `victim` and is updated before it, so the kill comes before the
    // victim's first write and `other` stays 0.
    first.OnUpdate([&] {
        victim.Kill();
        first.OnUpdate(nullptr);  // a callback may replace itself while it runs
    });
    Step(0.5);
    EXPECT_FALSE(victim);
    EXPECT_EQ(other, 0.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The tween made in the callback did not run in the frame that made it. It reads its start of
    // 10 now and is half way to 0 after 0.25 s.
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, HandlesFromBeforeAResetTestFalse) {
    auto tween = Linear(10.0f, 1.0f);
    ResetEngine();
    EXPECT_FALSE(tween);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    // The tween from before the reset is gone from the frame loop, so the value must not move.
    Step(0.5);
    EXPECT_EQ(value, 0.0f);
    // The manager plugs itself in again on first use.
    Linear(10.0f, 1.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, RotationsTweenThroughEulerAnglesTheShortWay) {
    Quaternion q = Quaternion::Euler(0, 0, 350);
    // The getter and setter deal in quaternions while the end is given as Euler angles.
    Tweens::To([&] { return q; }, [&](const Quaternion& v) { q = v; }, Vector3(0, 0, 20), 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(q.eulerAngles().z, 5.0f, 1e-3f);  // 350 + 15, not back through 185
}

TEST_F(TweenTest, GlobalTimeScaleAndPerTweenScale) {
    Tweens::SetTimeScale(0.5f);
    // The two scales multiply: 0.5 * 2 = 1, so 0.25 s of frame time moves the tween by a quarter.
    Linear(10.0f, 1.0f).SetTimeScale(2.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

}  // namespace
}  // namespace Engine
