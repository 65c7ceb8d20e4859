/*
 * Builds sequences from linear float tweens and callbacks, plays them in fixed frame steps and
 * compares channel values and the journal with the expected timeline. Run moves the test's clock
 * before it steps the engine, so an entry carries the time at the end of the frame in which it
 * happened. Entries within one frame also have a fixed order, which the journal comparisons check.
 * Steps of 0.25 and 0.5 are exact in binary, so the clock gathers no rounding error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

// Sequences of linear float tweens on named channels; every start, completion and callback
// goes into the journal with the frame time it happened at.
class SequenceTest : public EngineTest {
protected:
    float channel[4] = {0, 0, 0, 0};
    // Moved by Run alone. Tests that call Step directly leave it behind, and their entries keep
    // the old time.
    float now = 0.0f;

    // The index picks both the channel and the journal letter, so it must stay within 0 to 3. Two
    // parts with the same index share a channel and write the same letter.
    TweenerHandle<float> Part(int index, float end, float duration) {
        const std::string name(1, static_cast<char>('A' + index));
        return Tweens::To([this, index] { return channel[index]; }, [this, index](float v) { channel[index] = v; },
                          end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + ".start"); })
            .OnComplete([this, name] { Note(name + ".done"); });
    }
    std::function<void()> Callback(const std::string& name) {
        return [this, name] { Note(name); };
    }
    // Keeps four characters of the time, as in "1.25" from "1.250000". That gives two decimals for
    // times below 10.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(now).substr(0, 4)); }
    // `until` is a point on the clock, not a length: Run(0.75f) followed by Run(1.25f) plays two
    // more frames of 0.25. The clock moves first so that callbacks inside Step note the new time.
    void Run(float until, float step = 0.25f) {
        while (now < until) {
            now += step;
            Step(step);
        }
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackTiming) {
    // Join places its tween at the start of the last appended one, and Insert uses an absolute
    // time. Neither moves the append point here, so the interval runs from B's end at 2 to 2.5.
    auto sequence = Tweens::Sequence()
                        .Append(Part(0, 1.0f, 1.0f))  // A: 0 to 1
                        .Append(Part(1, 1.0f, 1.0f))  // B: 1 to 2
                        .Join(Part(2, 1.0f, 0.5f))    // C: 1 to 1.5, with B
                        .Insert(0.25f, Part(3, 1.0f, 0.25f))  // D: 0.25 to 0.5
                        .AppendInterval(0.5f)
                        .AppendCallback(Callback("end"))
                        .InsertCallback(1.5f, Callback("mid"));
    sequence.OnComplete(Callback("sequence.done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

    Run(0.75f);
    EXPECT_FLOAT_EQ(channel[0], 0.75f);
    EXPECT_FLOAT_EQ(channel[3], 1.0f);
    Run(1.25f);
    EXPECT_FLOAT_EQ(channel[1], 0.25f);
    EXPECT_FLOAT_EQ(channel[2], 0.5f);
    Run(2.5f);
    // At 1.00 the finished tween reports before the ones that start there, and at 2.50 the
    // callback on the timeline comes before the sequence's own completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start@0.25", "D.start@0.25", "D.done@0.50", "A.done@1.00",
                                                 "B.start@1.00", "C.start@1.00", "C.done@1.50", "mid@1.50",
                                                 "B.done@2.00", "end@2.50", "sequence.done@2.50"}));
    EXPECT_FALSE(sequence);
}

TEST_F(SequenceTest, PrependMovesEverythingLater) {
    // Each prepend pushes the existing entries later. A and "zero" begin at 0, move to 0.25 with
    // the interval and to 0.5 with B, which gives 0.25 + 0.25 + 0.5 = 1 in total.
    auto sequence = Tweens::Sequence()
                        .Append(Part(0, 1.0f, 0.5f))
                        .InsertCallback(0.0f, Callback("zero"))
                        .PrependInterval(0.25f)
                        .Prepend(Part(1, 1.0f, 0.25f))
                        .PrependCallback(Callback("first"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    Run(1.0f);
    // B fills exactly the first frame, so it starts and ends in it. "zero" moved along with A and
    // runs at 0.50.
    EXPECT_EQ(journal, (std::vector<std::string>{"first@0.25", "B.start@0.25", "B.done@0.25", "A.start@0.50",
                                                 "zero@0.50", "A.done@1.00"}));
}

TEST_F(SequenceTest, LaterTweensReadTheirStartWhenTheirTurnComes) {
    // Two moves of one channel: the second starts from where the first ended.
    Tweens::Sequence().Append(Part(0, 4.0f, 1.0f)).Append(Part(0, 0.0f, 1.0f)).AppendInterval(0.0f);
    Run(1.5f, 0.5f);
    // Half way from 4 to 0. Had the second tween read its start when it was built, it would run
    // from 0 to 0 and show 0 here.
    EXPECT_FLOAT_EQ(channel[0], 2.0f);
    Run(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(channel[0], 0.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndRepeatTheCallbacks) {
    // Both parts use channel 0, going 0 to 4 and then 4 to 8, so both write "A" in the journal.
    auto sequence = Tweens::Sequence()
                        .Append(Part(0, 4.0f, 1.0f))
                        .Append(Part(0, 8.0f, 1.0f))
                        .InsertCallback(0.0f, Callback("zero"))
                        .SetLoops(2, LoopType::Restart);
    Run(2.5f, 0.5f);
    EXPECT_FLOAT_EQ(channel[0], 2.0f);  // back at the start, half way up again
    Run(4.0f, 0.5f);
    EXPECT_FLOAT_EQ(channel[0], 8.0f);
    // The frame at 2.00 closes the first loop and opens the second, so "zero" runs again in it.
    // The second loop repeats the done entries but has no start entries, because a tween's start
    // is reported once.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.start@0.50", "zero@0.50", "A.done@1.00", "A.start@1.00",
                                                 "A.done@2.00", "zero@2.00", "A.done@3.00", "A.done@4.00"}));
    EXPECT_FALSE(sequence);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Tweens::Sequence()
        .Append(Part(0, 4.0f, 1.0f))
        .AppendCallback(Callback("turn"))
        .Append(Part(1, 2.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Callback("done"));
    // One pass lasts 2 s, so 2.5 on the clock is 1.5 on the timeline, with B half way. Likewise
    // 3.5 is 0.5 on the timeline, with A half way.
    Run(2.5f, 0.5f);
    EXPECT_FLOAT_EQ(channel[1], 1.0f);  // on the way back
    EXPECT_FLOAT_EQ(channel[0], 4.0f);
    Run(3.5f, 0.5f);
    EXPECT_FLOAT_EQ(channel[1], 0.0f);
    EXPECT_FLOAT_EQ(channel[0], 2.0f);
    Run(4.0f, 0.5f);
    EXPECT_FLOAT_EQ(channel[0], 0.0f);
    // The callback runs each time the play head passes it, both ways.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "turn@1.00"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "turn@3.00"), 1);
    EXPECT_EQ(journal.back(), "done@4.00");
}

TEST_F(SequenceTest, CompleteJumpsToTheEndWithOrWithoutInnerCallbacks) {
    for (bool withCallbacks : {false, true}) {
        SCOPED_TRACE(withCallbacks);
        ResetEngine();
        journal.clear();
        // The reset does not touch the fixture's channels, so they are cleared by hand for the
        // second pass.
        channel[0] = channel[1] = 0.0f;
        auto sequence = Tweens::Sequence()
                            .Append(Part(0, 1.0f, 1.0f))
                            .AppendCallback(Callback("cb"))
                            .Append(Part(1, 3.0f, 1.0f))
                            .OnComplete(Callback("done"));
        sequence.Complete(withCallbacks);
        EXPECT_FLOAT_EQ(channel[0], 1.0f);
        EXPECT_FLOAT_EQ(channel[1], 3.0f);
        // Run is not used here, so entries are stamped 0.00. The flag decides about the callback
        // inside the timeline, while the sequence's own OnComplete runs either way.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "cb@0.00"), withCallbacks ? 1 : 0);
        EXPECT_EQ(journal.back(), "done@0.00");
        EXPECT_FALSE(sequence);
    }
}

TEST_F(SequenceTest, KillingTheSequenceKillsWhatItHolds) {
    auto inner = Part(0, 1.0f, 1.0f);
    auto sequence = Tweens::Sequence().Append(inner).OnKill(Callback("killed"));
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);  // the nested tween left the top level
    Run(0.5f);
    {
        LogCapture log;
        inner.Kill();  // refused: it belongs to the sequence
        EXPECT_TRUE(log.Contains("sequence", LogLevel::Warning));
    }
    EXPECT_TRUE(inner);
    sequence.Kill();
    EXPECT_FALSE(inner);
    EXPECT_FALSE(sequence);
    EXPECT_EQ(journal.back(), "killed@0.50");
    // The extra frames show that nothing moves the channel after the kill: it stays at the 0.5 it
    // had reached.
    Run(1.0f);
    EXPECT_FLOAT_EQ(channel[0], 0.5f);
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoin) {
    LogCapture log;
    auto started = Part(0, 1.0f, 1.0f);
    Step(0.25);
    // Both appends are refused with a warning, one for a tween that has already run a frame and
    // one for an empty handle. The sequence stays usable with length 0.
    auto sequence = Tweens::Sequence().Append(started).Append(TweenHandle());
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
    EXPECT_TRUE(log.Contains("already started", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("no longer alive", LogLevel::Warning));
    auto other = Part(1, 1.0f, 1.0f);
    // The sequence has not had a frame yet, so it still accepts parts and grows to 1 s. A second
    // sequence cannot take the same tween.
    sequence.Append(other);
    Tweens::Sequence().Append(other);
    EXPECT_TRUE(log.Contains("already sits in a sequence", LogLevel::Warning));
    Step(0.25);
    sequence.AppendInterval(1.0f);  // started: locked
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
}

TEST_F(SequenceTest, NestedSequencesAndDelaysCountInTheTimeline) {
    // Nested as one entry 0.5 s long, with its callback at its very end.
    auto inner = Tweens::Sequence().Append(Part(0, 1.0f, 0.5f)).AppendCallback(Callback("inner"));
    Tweens::Sequence()
        .Append(Part(1, 1.0f, 0.5f).SetDelay(0.25f))  // 0.25 wait, then 0.25 to 0.75
        .Append(inner)                                // 0.75 to 1.25
        .AppendCallback(Callback("outer"));
    Run(1.25f);
    // B.start is noted when its delay ends, not when its slot begins. At 1.25 the nested sequence
    // runs its own callback before the outer one moves on.
    EXPECT_EQ(journal, (std::vector<std::string>{"B.start@0.25", "B.done@0.75", "A.start@0.75", "A.done@1.25",
                                                 "inner@1.25", "outer@1.25"}));
}

TEST_F(SequenceTest, ACallbackOnlySequenceRunsAtItsFirstFrame) {
    // A sequence of zero length still waits for a frame, so nothing runs while it is being built.
    Tweens::Sequence().AppendCallback(Callback("now")).OnComplete(Callback("done"));
    EXPECT_TRUE(journal.empty());
    Run(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"now@0.25", "done@0.25"}));
}

}  // namespace
}  // namespace Engine
