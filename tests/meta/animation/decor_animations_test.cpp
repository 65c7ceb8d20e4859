// The decor objects' animations: the reveal and its wait before the idle state, the placed
// look coming back on re-activation, the times a decor item waits for, and the completion
// effects.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "meta/animation/animator_play_behaviour.h"
#include "meta/animation/skeletal_animation_play_behaviour.h"
#include "meta/animation/skeletal_animation_player_behaviour.h"
#include "support/engine_fixture.h"

namespace {

using namespace Orvyn::MetaGame::Animation;

// The step of simulated time in seconds. Waits are only seen to end on a step, so the tests look a
// little before and a little after the expected moment.
constexpr double kDt = 0.05;

void Seconds(double seconds) {
    // The small margin absorbs rounding in the summed steps. Without it, a sum that falls just
    // short of 0.45 would add a tenth step and carry the clock to 0.5, the very end of the reveal
    // clip.
    for (double t = 0; t < seconds - 1e-9; t += kDt) Engine::Step(kDt);
}

std::shared_ptr<Engine::AnimatorController> BenchController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->name = "test/Bench";
    // Rest is the state the animator enters whenever its object is activated. The 0.5 s of Reveal
    // is the wait that the reveal test measures.
    controller->clips = {{"Rest", 1.0f, true, {}},
                         {"Reveal", 0.5f, false, {}},
                         {"On", 0.2f, false, {}},
                         {"Off", 0.2f, false, {}},
                         {"Idle", 1.0f, true, {}}};
    return controller;
}

std::shared_ptr<Engine::SkeletonData> TreeSkeleton() {
    // The durations give the expected times: grow takes 1.2 s, or 0.6 s at a time scale of 2.
    return Engine::SkeletonData::Parse(R"({"animations":[{"name":"grow","duration":1.2},
        {"name":"sway","duration":2.0},{"name":"on","duration":0.3},{"name":"off","duration":0.3}]})",
                                       "test/Tree");
}

class DecorAnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Reset both before and after each test, so that framework state neither comes in from an
        // earlier test nor goes on to a later one.
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }

    // A bench whose animator journals the states it enters.
    AnimatorPlayBehaviour* MakeBench(std::vector<std::string>& entered) {
        Engine::GameObject* object = Engine::GameObject::Create("Bench");
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetController(BenchController());
        // The handler keeps a reference to the caller's list, so the list must live as long as the
        // animator can still enter states.
        animator->stateEntered.Add(animator, [&entered](const std::string& state) { entered.push_back(state); });
        auto* bench = object->AddComponent<AnimatorPlayBehaviour>();
        bench->animator = animator;
        bench->animationID = "Reveal";
        bench->onAnimationID = "On";
        bench->offAnimationID = "Off";
        bench->isIdelAnimation = true;
        bench->idelAnimationID = "Idle";
        // Drops whatever was entered while the bench was being set up; a test's journal starts
        // with its own calls.
        entered.clear();
        return bench;
    }

    // The skeletal counterpart of the bench: grow is the reveal and sway the idle loop. As there,
    // no reset animation is set, so a test that wants one sets it itself.
    SkeletalAnimationPlayBehaviour* MakeTree() {
        Engine::GameObject* object = Engine::GameObject::Create("Tree");
        auto* skeleton = object->AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(TreeSkeleton());
        auto* tree = object->AddComponent<SkeletalAnimationPlayBehaviour>();
        tree->animator = skeleton;
        tree->animationID = "grow";
        tree->onAnimationID = "on";
        tree->offAnimationID = "off";
        tree->isIdelAnimation = true;
        tree->idelAnimationID = "sway";
        return tree;
    }

    // Gives an empty name when nothing plays on the track, so that this case can be compared like
    // any other.
    static std::string Track0(const SkeletalAnimationPlayBehaviour& tree) {
        auto entry = tree.animator->AnimationState().GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    }
};

TEST_F(DecorAnimationTest, AnimatorRevealWaitsItsClipBeforeTheIdleState) {
    std::vector<std::string> entered;
    AnimatorPlayBehaviour* bench = MakeBench(entered);
    EXPECT_FLOAT_EQ(bench->GetAnimationTime(), 0.5f);

    bench->OnPlayAnimation();
    // The task counts as completed as soon as the reveal starts, before its clip has run.
    EXPECT_TRUE(bench->IsTaskCompleted());
    EXPECT_EQ(entered, (std::vector<std::string>{"Reveal"}));
    // Nine steps reach 0.45 s, still inside the 0.5 s clip; the two steps of the next wait reach
    // 0.55 s, when the idle state must have taken over.
    Seconds(0.45);
    EXPECT_EQ(bench->animator->GetCurrentAnimatorStateInfo().name, "Reveal");
    Seconds(0.1);
    EXPECT_EQ(bench->animator->GetCurrentAnimatorStateInfo().name, "Idle");

    // A reveal state without a clip of its name waits nothing before the idle state.
    bench->animationID = "Missing";
    EXPECT_FLOAT_EQ(bench->GetAnimationTime(), 0.0f);
    // Takes the bench out of the idle state left by the first half; otherwise the last check would
    // pass even if the second reveal did nothing.
    bench->PlayOffAnimation();
    bench->OnPlayAnimation();
    Engine::Step(kDt);
    EXPECT_EQ(bench->animator->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(DecorAnimationTest, PlacedDecorShowsItsOnAndIdleStatesWhenActivatedAgain) {
    std::vector<std::string> entered;
    AnimatorPlayBehaviour* bench = MakeBench(entered);
    bench->gameObject()->SetActive(false);
    bench->gameObject()->SetActive(true);
    // Not placed: only the animator's default state.
    EXPECT_EQ(entered, (std::vector<std::string>{"Rest"}));

    // Marks the decor as placed without playing the reveal; the placed look is then expected at
    // the next activation.
    bench->SetTaskStatus(true);
    bench->gameObject()->SetActive(false);
    entered.clear();
    bench->gameObject()->SetActive(true);
    // The animator's default state comes first, then On and Idle, all within the activation: no
    // step of time is run in between.
    EXPECT_EQ(entered, (std::vector<std::string>{"Rest", "On", "Idle"}));

    // Hidden again: a re-activation no longer restores the placed look.
    bench->SetTaskStatus(false);
    bench->gameObject()->SetActive(false);
    entered.clear();
    bench->gameObject()->SetActive(true);
    EXPECT_EQ(entered, (std::vector<std::string>{"Rest"}));
}

TEST_F(DecorAnimationTest, AnimatorStopPlaysTheResetStateOrHoldsTheAnimator) {
    std::vector<std::string> entered;
    AnimatorPlayBehaviour* bench = MakeBench(entered);
    // The bench has no reset state yet, so stopping disables the animator instead of changing its
    // state.
    bench->OnStopAnimation();
    EXPECT_FALSE(bench->animator->enabled());
    // The next state starts it again.
    bench->PlayOnAnimation();
    EXPECT_TRUE(bench->animator->enabled());
    EXPECT_EQ(bench->animator->GetCurrentAnimatorStateInfo().name, "On");

    // With a reset state named, the same call plays that state.
    bench->resetAnimationID = "Rest";
    bench->OnStopAnimation();
    EXPECT_EQ(bench->animator->GetCurrentAnimatorStateInfo().name, "Rest");
}

TEST_F(DecorAnimationTest, ParticleTimeIsTheFirstEffectsDurationAndLifetime) {
    std::vector<std::string> entered;
    AnimatorPlayBehaviour* bench = MakeBench(entered);
    SkeletalAnimationPlayBehaviour* tree = MakeTree();
    EXPECT_FLOAT_EQ(bench->GetParticleTime(), 0.0f);
    EXPECT_FLOAT_EQ(tree->GetParticleTime(), 0.0f);

    std::vector<Engine::ParticleSystem*> effects;
    // The second effect is the longer one, so the result tells whether the first or the longest is
    // used: 1.0 + 0.6 gives 1.6 for the first, while the second would give 3.6.
    for (float duration : {1.0f, 3.0f}) {
        auto* effect = Engine::GameObject::Create("Sparkles")->AddComponent<Engine::ParticleSystem>();
        effect->main.loop = false;
        effect->main.playOnAwake = false;
        effect->main.duration = duration;
        // A lifetime between two values; the expected time counts the upper one, 0.6, so that the
        // longest-lived particle is covered.
        effect->main.startLifetime = Engine::MinMaxCurve(0.2f, 0.6f);
        effects.push_back(effect);
        bench->_taskCompletionEffects.emplace_back(effect);
        tree->_taskCompletionEffects.emplace_back(effect);
    }
    EXPECT_FLOAT_EQ(bench->GetParticleTime(), 1.6f);
    EXPECT_FLOAT_EQ(tree->GetParticleTime(), 1.6f);

    // Without a scene library there is no sound, but every effect still plays.
    bench->PlayParticles();
    for (auto* effect : effects) EXPECT_TRUE(effect->isPlaying());

    // A dead first effect counts as none.
    Engine::Destroy(effects.front()->gameObject());
    Engine::Step(kDt);
    // The second effect is still alive but does not take the first one's place: the time is 0 and
    // not 3.6.
    EXPECT_FLOAT_EQ(bench->GetParticleTime(), 0.0f);
}

TEST_F(DecorAnimationTest, SkeletalTimeFollowsTheTimeScale) {
    SkeletalAnimationPlayBehaviour* tree = MakeTree();
    struct Case {
        float timeScale;
        std::string animation;
        float expected;
    };
    // The duration is divided by the time scale, so 1.2 s at scale 2 gives 0.6 s. At zero or a
    // negative scale the plain 1.2 s is used, which avoids an endless or negative wait. An empty
    // or unknown name gives 0.
    for (const Case& c : {Case{1, "grow", 1.2f}, Case{2, "grow", 0.6f}, Case{0, "grow", 1.2f}, Case{-1, "grow", 1.2f},
                          Case{1, "", 0.0f}, Case{1, "missing", 0.0f}}) {
        tree->animator->timeScale = c.timeScale;
        tree->animationID = c.animation;
        EXPECT_FLOAT_EQ(tree->GetAnimationTime(), c.expected) << c.timeScale << " " << c.animation;
    }
    // Without an animator even a valid name gives 0 instead of a crash.
    tree->animator = {};
    tree->animationID = "grow";
    EXPECT_FLOAT_EQ(tree->GetAnimationTime(), 0.0f);
}

TEST_F(DecorAnimationTest, SkeletalRevealWaitsAFrameThenItsDurationBeforeTheIdleLoop) {
    SkeletalAnimationPlayBehaviour* tree = MakeTree();
    tree->animator->timeScale = 2;  // the reveal takes 0.6 s
    tree->OnPlayAnimation();
    // The reveal does not start within the call itself: the track is still empty until the next
    // step.
    EXPECT_EQ(Track0(*tree), "");
    Engine::Step(kDt);
    EXPECT_EQ(Track0(*tree), "grow");
    EXPECT_FALSE(tree->animator->AnimationState().GetCurrent(0)->loop);
    // Counted from the reveal's start: 0.5 s is still inside its 0.6 s, and the further 0.15 s
    // goes past the end.
    Seconds(0.5);
    EXPECT_EQ(Track0(*tree), "grow");
    Seconds(0.15);
    EXPECT_EQ(Track0(*tree), "sway");
    EXPECT_TRUE(tree->animator->AnimationState().GetCurrent(0)->loop);

    // Placed: a re-activation shows the on animation and then loops the idle one.
    tree->gameObject()->SetActive(false);
    tree->gameObject()->SetActive(true);
    EXPECT_EQ(Track0(*tree), "sway");
    // With the idle loop switched off nothing replaces the on animation, which makes it visible
    // that re-activation plays it.
    tree->isIdelAnimation = false;
    tree->gameObject()->SetActive(false);
    tree->gameObject()->SetActive(true);
    EXPECT_EQ(Track0(*tree), "on");

    // No reset animation is set yet, so stopping clears the track; once one is named, stopping
    // plays it instead.
    tree->OnStopAnimation();
    EXPECT_EQ(Track0(*tree), "");
    tree->resetAnimationID = "off";
    tree->OnStopAnimation();
    EXPECT_EQ(Track0(*tree), "off");
}

TEST_F(DecorAnimationTest, SkeletalPlayerPlaysOnStartOnlyWhenAsked) {
    for (bool playOnEnable : {false, true}) {
        Engine::GameObject* object = Engine::GameObject::Create("Fountain");
        auto* skeleton = object->AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(TreeSkeleton());
        auto* fountain = object->AddComponent<SkeletalAnimationPlayerBehaviour>();
        fountain->animator = skeleton;
        fountain->playAnimationID = "sway";
        fountain->isLoop = true;
        fountain->isPlayOnEnable = playOnEnable;
        // The component acts on its own once time runs; one step is enough to see whether it
        // plays.
        Engine::Step(kDt);
        auto entry = skeleton->AnimationState().GetCurrent(0);
        EXPECT_EQ(entry != nullptr, playOnEnable);
        // In the first round nothing plays and there is no entry to look at, so the loop flag is
        // checked only in the second.
        if (entry) {
            EXPECT_TRUE(entry->loop);
        }
        // The time comes from the named animation, 2.0 s for sway, whether or not it is playing.
        EXPECT_FLOAT_EQ(fountain->GetAnimationTime(), 2.0f);
        EXPECT_FLOAT_EQ(fountain->GetParticleTime(), 0.0f);
    }
}

}  // namespace
