/*
 * Drives Animator one frame at a time with chosen step lengths and checks when states, clip events
 * and transitions fall on the engine clock. Controllers are built in code, written as JSON into a
 * temporary assets root, or loaded from the shipped assets. Signal handlers record what happened
 * and when, so a test can compare a whole run with one expected list. Handlers have to be attached
 * before the controller is set, because setting it already enters the first state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animation_library.h"
#include "engine/anim/animator.h"
#include "engine/assets/scoped_assets_root.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/loop/time.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

std::string At(const std::string& what) {
    // Times of the tests are multiples of 0.25 s: exact in binary.
    const double t = Time::timeAsDouble();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "@%.2f", t);
    return what + buffer;
}

// Builds a two-state controller. Idle loops for 1 s and leaves only on the Open trigger, without
// waiting for an exit time. Open runs once for 0.5 s and has no condition on its way back, so its
// exit time of 1.0, a whole pass of the clip, returns it to Idle.
std::shared_ptr<AnimatorController> DoorController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Door";
    c->clips.push_back({"Idle", 1.0f, true, {{0.5f, "Breathe", "", 0, 0}}});
    c->clips.push_back({"Open", 0.5f, false, {{0.25f, "Creak", "hinge", 0, 0}}});
    c->defaultState = "Idle";
    c->parameters.push_back({"Open", AnimatorParameterType::Trigger});
    c->transitions.push_back({"Idle", "Open", {{"Open", AnimatorConditionMode::If, 0}}, std::nullopt});
    c->transitions.push_back({"Open", "Idle", {}, 1.0f});
    return c;
}

// Collects entries, completions and clip events of one animator in the order they are raised. The
// handlers hold a plain pointer to the journal, so it must neither move nor go away while the
// animator can still raise signals.
struct Journal {
    std::vector<std::string> lines;
    void Attach(Animator* animator) {
        animator->stateEntered.Add(animator, [this](const std::string& s) { lines.push_back(At("enter " + s)); });
        animator->stateCompleted.Add(animator, [this](const std::string& s) { lines.push_back(At("done " + s)); });
        animator->animationEvent.Add(animator,
                                     [this](const AnimationEventInfo& e) { lines.push_back(At(e.functionName)); });
    }
};

// Plays a state and, in the same Update, starts a wait of the clip's length, as the game's
// pop-up animations do; records the frame each of them ends in.
struct PlayAndWait : Behaviour {
    Ref<Animator> animator;
    std::string state;
    int64_t playFrame = 0;
    int64_t waitEnded = -1;
    int64_t completed = -1;

    // Acts in a single frame and ignores the rest, so the wait and the state start together. The
    // handler is connected before Play, and its check on a negative value keeps the first
    // completion if more follow.
    void Update() override {
        if (Time::frameCount() != playFrame) return;
        animator->stateCompleted.Add(this, [this](const std::string&) {
            if (completed < 0) completed = Time::frameCount();
        });
        animator->Play(state);
        StartCoroutine(Wait(animator->GetClipLength(state)));
    }
    // Resumes in the frame in which the scaled wait runs out; that frame number is what the
    // completion is compared with.
    Routine Wait(float seconds) {
        co_await WaitForSeconds(seconds);
        waitEnded = Time::frameCount();
    }
};

class AnimatorTest : public EngineTest {};

// A clip and a wait of equal length must end in the same frame, whichever of the two components
// updates first. The lengths are 27, 30 and 20 frames at 60 per second; 0.45 and a third have no
// exact binary form, so rounding could otherwise put the two ends a frame apart.
TEST_F(AnimatorTest, StateCompletesInTheFrameAWaitOfItsClipLengthEnds) {
    struct Case {
        float length;
        bool driverFirst;  // the driver's Update runs before the animator's in the same frame
    };
    for (const Case& c : {Case{0.45f, true}, Case{0.45f, false}, Case{0.5f, true}, Case{0.5f, false}, Case{1.0f / 3, true}}) {
        // Each case needs a fresh frame count, or frame 7 would already have passed and the driver
        // would never play.
        Engine::ResetEngine();
        auto controller = std::make_shared<AnimatorController>();
        // A controller without a default state starts in its first clip, so this one keeps the
        // animator busy until the driver plays the other.
        controller->clips.push_back({"Rest", 1.0f, true, {}});
        controller->clips.push_back({"InAnimation", c.length, false, {}});

        GameObject* first = GameObject::Create("first");
        GameObject* second = GameObject::Create("second");
        // The object created first updates first, so swapping the objects swaps the order of
        // driver and animator.
        auto* driver = (c.driverFirst ? first : second)->AddComponent<PlayAndWait>();
        auto* animator = (c.driverFirst ? second : first)->AddComponent<Animator>();
        animator->SetController(controller);
        driver->animator = animator;
        driver->state = "InAnimation";
        driver->playFrame = 7;
        // Sixty frames leave room for the longest case, which starts in frame 7 and needs 30 more.
        StepFrames(60, 1.0 / 60);

        SCOPED_TRACE(testing::Message() << "length " << c.length << (c.driverFirst ? ", driver first" : ", animator first"));
        // Both records start at -1, so without this check a run in which nothing happened would
        // count as equal.
        ASSERT_GT(driver->waitEnded, 0);
        EXPECT_EQ(driver->completed, driver->waitEnded);
    }
}

// Eight steps of 0.25 s make 2 s. The trigger is set at 0.75 and taken by the next step, so Open
// begins at 1.00, creaks 0.25 s later and ends at 1.50. Idle starts over in that same frame and
// breathes again at 2.00, half way through its clip.
TEST_F(AnimatorTest, TriggersExitTimesAndEventsFollowTheClock) {
    Journal journal;
    auto* animator = GameObject::Create("door")->AddComponent<Animator>();
    journal.Attach(animator);
    animator->SetController(DoorController());
    StepFrames(3, 0.25);
    animator->SetTrigger("Open");
    StepFrames(5, 0.25);

    EXPECT_EQ(journal.lines, (std::vector<std::string>{"enter Idle@0.00", "Breathe@0.50", "enter Open@1.00", "Creak@1.25",
                                                       "done Open@1.50", "enter Idle@1.50", "Breathe@2.00"}));
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // A state answers to its bare name and to the name with its layer in front.
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Open"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_FALSE(animator->GetBool("Open"));  // the trigger was used up
}

TEST_F(AnimatorTest, PlayKeepsOrRestartsAndTimeFollowsSwitchesAndSpeeds) {
    auto* animator = GameObject::Create("door")->AddComponent<Animator>();
    animator->SetController(DoorController());
    Step(0.25);
    animator->Play("Idle");  // already playing: goes on
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    animator->Play("Idle", -1, 0);  // restarts
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    {
        LogCapture log;
        animator->Play("Missing");
        EXPECT_TRUE(log.Contains("no state \"Missing\"", LogLevel::Warning));
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    }

    // A disabled animator does not advance: the step after Play below leaves Open at time zero.
    animator->SetEnabled(false);
    Step(0.25);
    animator->Play("Open");  // played while off: kept when it is switched on again
    Step(0.25);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);

    // Speed multiplies the step: 0.125 s at speed 2 is 0.25 s of a 0.5 s clip, which is half.
    animator->SetSpeed(2);
    Step(0.125);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);

    Time::SetTimeScale(0);
    Step(0.25);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);  // scaled time stands still
    // Unscaled time moves on although the scale is still 0, and speed still applies: 0.0625 s
    // doubled is 0.125 s, a quarter of the clip, giving 0.75. The step is short so that Open does
    // not reach its exit.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Step(0.0625);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
    Time::SetTimeScale(1);

    // Reactivating the object starts over in the default state.
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

// A controller file with odd values still loads, with a warning for each, while a file that cannot
// be used leaves the animator's present controller in place. The library is cleared at both ends
// so that controllers from the temporary root do not mix with those of other tests.
TEST_F(AnimatorTest, ControllersLoadByNameFromTheAssetsFolder) {
    ScopedAssetsRoot root;
    AnimationLibrary::Clear();
    ASSERT_TRUE(root.WriteFile("data/anim/Chest.json", R"({
        "clips": [{"name": "Shake", "length": 0.75, "events": [{"time": 0.5, "function": "Coin", "int": 3}]},
                  {"name": "Open", "length": 1.5, "loop": "yes"}],
        "transitions": [{"from": "Shake", "to": "Open", "exitTime": 1.0}, {"to": "Open"}]})"));
    ASSERT_TRUE(root.WriteFile("data/anim/Broken.json", "{ not json"));

    auto* animator = GameObject::Create("chest")->AddComponent<Animator>();
    LogCapture log;
    ASSERT_TRUE(animator->SetController("Chest"));
    EXPECT_TRUE(log.Contains("\"loop\" is not true or false", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("neither a condition nor an exit time", LogLevel::Warning));
    EXPECT_FLOAT_EQ(animator->GetClipLength("Shake"), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Nothing"), 0.0f);
    ASSERT_EQ(animator->animationClips().size(), 2u);
    EXPECT_EQ(animator->animationClips()[0].events.at(0).intParameter, 3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shake"));  // no default state: the first
    // Three steps of 0.25 s reach the 0.75 s end of Shake, where its exit time of 1.0 leads to
    // Open.
    StepFrames(3, 0.25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));

    // Three ways to fail, each with its own error below: text that does not parse, a file that is
    // not there, and a name that climbs out of the folder.
    EXPECT_FALSE(animator->SetController("Broken"));
    EXPECT_FALSE(animator->SetController("Missing"));
    EXPECT_FALSE(animator->SetController("../escape"));
    EXPECT_TRUE(log.Contains("not valid JSON", LogLevel::Error));
    EXPECT_TRUE(log.Contains("not found", LogLevel::Error));
    EXPECT_TRUE(log.Contains("not a plain relative name", LogLevel::Error));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));  // the old controller stays
    AnimationLibrary::Clear();
}

// Uses the project's own assets, not a temporary root, so changing the length of either shipped
// clip means changing the number here too.
TEST_F(AnimatorTest, TheShippedPopUpControllerLoads) {
    AnimationLibrary::Clear();
    auto controller = AnimationLibrary::Controller("PopUp");
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->GetClipLength("InAnimation"), 0.45f);
    EXPECT_FLOAT_EQ(controller->GetClipLength("OutAnimation"), 0.35f);
}

}  // namespace
