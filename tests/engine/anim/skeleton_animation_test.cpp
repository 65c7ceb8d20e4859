/*
 * Plays skeleton animations on numbered tracks and checks the order and time of the signals a
 * track raises as entries start, complete, queue up and give way to each other. Most checks use a
 * small skeleton built in code, and one loads shipped data by name. A fixture turns the signals
 * into time-stamped lines, while single entries are also listened to directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/loop/time.h"
#include "engine/routine/routine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

// Three animations of different lengths, 1 s, 0.5 s and 0.75 s, let a time stamp tell which one
// ended. Only "in" carries an event, half way through.
std::shared_ptr<SkeletonData> Customer() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "customer";
    data->animations.push_back({"in", 1.0f, {{"wave", 0.5f, 1, 0, ""}}});
    data->animations.push_back({"idle", 0.5f, {}});
    data->animations.push_back({"out", 0.75f, {}});
    data->skins = {"default", "red"};
    return data;
}

std::string At(const std::string& what) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "@%.2f", Time::timeAsDouble());
    return what + buffer;
}

// Holds the journal and the connections that feed it. The handlers write through a pointer to the
// fixture, so both are kept together for the length of a test.
class SkeletonAnimationTest : public EngineTest {
protected:
    std::vector<std::string> lines;
    std::vector<ScopedConnection> listening;
    void Listen(SkeletonAnimationState& state) {
        // Makes one handler per signal that differs only in its leading word. The word is captured
        // as a bare pointer, so pass only string literals, which outlive the handlers.
        auto note = [this](const char* what) {
            return [this, what](TrackEntry& e) { lines.push_back(At(std::string(what) + " " + e.animationName())); };
        };
        listening.push_back(state.Start.Connect(note("start")));
        listening.push_back(state.Interrupt.Connect(note("interrupt")));
        listening.push_back(state.End.Connect(note("end")));
        listening.push_back(state.Complete.Connect(note("complete")));
        listening.push_back(state.Event.Connect(
            [this](TrackEntry&, const SkeletonEventInfo& e) { lines.push_back(At("event " + e.name)); }));
    }
};

// Covers a queued hand-over and its leftover time. At 1.00 the signals come in a fixed order: the
// old entry completes and is interrupted, the new one starts, and only then does the old one end.
// Idle loops every 0.5 s, so it completes again at 1.50 and 2.00.
TEST_F(SkeletonAnimationTest, QueuedAnimationsHandOverAtTheEndOfTheirPredecessor) {
    auto* skeleton = GameObject::Create("customer")->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(Customer());
    Listen(skeleton->AnimationState());

    auto in = skeleton->AnimationState().SetAnimation(0, "in", false);
    // A delay of 0 means "after the predecessor", so it is worked out as the 1 s length of "in",
    // which the delay check below reads back.
    auto idle = skeleton->AnimationState().AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(in && idle);
    int entryCompletes = 0;
    // An entry has a Complete signal of its own beside that of the state. It counts one here, as
    // "in" does not loop and idle's completions belong to another entry.
    in->Complete.Add(skeleton, [&](TrackEntry&) { ++entryCompletes; });
    EXPECT_DOUBLE_EQ(idle->delay(), 1.0);
    StepFrames(8, 0.25);

    EXPECT_EQ(lines, (std::vector<std::string>{"start in@0.00", "event wave@0.50", "complete in@1.00", "interrupt in@1.00",
                                               "start idle@1.00", "end in@1.00", "complete idle@1.50", "complete idle@2.00"}));
    EXPECT_EQ(entryCompletes, 1);
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), idle);
    EXPECT_TRUE(in->IsComplete());

    // Time past the hand-over belongs to the next entry; time scales multiply.
    lines.clear();
    skeleton->AnimationState().SetAnimation(0, "in", false);
    skeleton->AnimationState().AddAnimation(0, "out", false, 0);
    skeleton->timeScale = 2;
    // Two steps of 0.3 s at scale 2 are 1.2 s of track time. "in" takes 1.0 of it and "out" gets
    // the remaining 0.2, compared with a tolerance because 0.3 is not exact in binary.
    StepFrames(2, 0.3);
    auto out = skeleton->AnimationState().GetCurrent(0);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->animationName(), "out");
    EXPECT_NEAR(out->trackTime(), 0.2, 1e-9);

    // Clearing ends the entry at once, without a step. The clock has not moved, so the stamp made
    // for the comparison matches the recorded one.
    skeleton->AnimationState().ClearTrack(0);
    EXPECT_EQ(lines.back(), At("end out"));
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), nullptr);
}

// The order cards wait a clip's duration after setting it, and chain the next one then.
struct Chainer : Behaviour {
    Ref<SkeletonAnimation> skeleton;
    int64_t waitEnded = -1;
    int64_t completed = -1;
    // Starts the animation and the wait in one frame, so the two can be expected to end in one
    // frame as well.
    void Begin() {
        auto entry = skeleton->AnimationState().SetAnimation(0, "out", false);
        entry->Complete.Add(this, [this](TrackEntry&) { completed = Time::frameCount(); });
        StartCoroutine(Wait(skeleton->GetAnimationDuration("out")));
    }
    Routine Wait(float seconds) {
        co_await WaitForSeconds(seconds);
        waitEnded = Time::frameCount();
    }
    // Begins once, in frame 5, well after the skeleton has received its data.
    void Update() override {
        if (Time::frameCount() == 5) Begin();
    }
};

// "out" lasts 0.75 s, or 45 frames at 60 per second. Started in frame 5 it ends near frame 50,
// inside the 90 stepped.
TEST_F(SkeletonAnimationTest, CompletionComesInTheFrameAWaitOfTheDurationEnds) {
    GameObject* object = GameObject::Create("card");
    auto* chainer = object->AddComponent<Chainer>();
    auto* skeleton = object->AddComponent<SkeletonAnimation>();  // updates after the chainer
    skeleton->SetSkeletonData(Customer());
    chainer->skeleton = skeleton;
    StepFrames(90, 1.0 / 60);
    // Rules out the case where neither end was seen and both records still hold -1.
    ASSERT_GT(chainer->waitEnded, 0);
    EXPECT_EQ(chainer->completed, chainer->waitEnded);
}

TEST_F(SkeletonAnimationTest, DataByNameSkinsColourAndBadRequests) {
    AnimationLibrary::Clear();
    // Declared outside the scope because the component wakes, and loads its data, only when the
    // scope closes.
    SkeletonAnimation* skeleton = nullptr;
    {
        // Fields are set before the component wakes, as a template builder does.
        ConstructionScope scope;
        skeleton = GameObject::Create("customer")->AddComponent<SkeletonAnimation>();
        skeleton->skeletonDataName = "Customer";  // shipped with the game
        skeleton->startingAnimation = "in";
    }
    ASSERT_TRUE(skeleton->valid());
    EXPECT_FLOAT_EQ(skeleton->GetAnimationDuration("in"), 0.8f);
    ASSERT_TRUE(skeleton->AnimationState().GetCurrent(0));
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0)->animationName(), "in");

    skeleton->skeleton().SetColor(Color(1, 1, 1, 0.25f));
    EXPECT_FLOAT_EQ(skeleton->skeleton().a, 0.25f);
    EXPECT_EQ(skeleton->skeleton().skinName(), "default");

    LogCapture log;
    // Bad requests change nothing. An unknown skin returns false with a warning, while an unknown
    // animation or a negative track returns null with an error.
    EXPECT_FALSE(skeleton->skeleton().SetSkin("blue"));
    EXPECT_EQ(skeleton->AnimationState().SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(skeleton->AnimationState().SetAnimation(-1, "in", true), nullptr);
    EXPECT_TRUE(log.Contains("no skin \"blue\"", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("no animation \"dance\"", LogLevel::Error));
    EXPECT_TRUE(log.Contains("track -1", LogLevel::Error));
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0)->animationName(), "in");  // unchanged

    // A listener may replace the entry from inside its own completion.
    skeleton->AnimationState().Complete.Add(skeleton, [skeleton](TrackEntry& e) {
        // The name check matters: idle loops, and without it each of its completions would set it
        // again.
        if (e.animationName() == "in") skeleton->AnimationState().SetAnimation(0, "idle", true);
    });
    // The step runs 0.2 s past the end of the 0.8 s "in". An entry set by a listener starts at
    // zero and does not inherit that rest, unlike a queued one.
    Step(1.0);
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0)->animationName(), "idle");
    EXPECT_DOUBLE_EQ(skeleton->AnimationState().GetCurrent(0)->trackTime(), 0.0);
    AnimationLibrary::Clear();
}

}  // namespace
