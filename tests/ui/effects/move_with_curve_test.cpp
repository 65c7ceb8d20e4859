/*
 * Checks a component that sends copies of a template along a curved path from a start to an end,
 * one at an interval after another, and reports once when the last has landed. The fixture builds
 * one mover with three marker objects, and the tests start flights, step exact frames and look at
 * the list of copies, their positions and the callback. Further tests cover cancelling, the replay
 * key, which depends on a settings object in the scene, and the pulse and particle burst at the
 * target on arrival.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_injector.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/prefab.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/effects/development_build.h"
#include "ui/effects/move_with_curve.h"
#include "ui/sound/library_scene.h"

using Engine::GameObject;
using Engine::Vector3;
using Orvyn::UI::MoveWithCurve;

namespace {

constexpr double kFrame = 1.0 / 32.0;  // exact in binary: times add up without drift

// Stands in the scene as the source of the development flag; the test switches it while the scene
// is running.
struct DeveloperSettings : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::UI::IDevelopmentBuild {
    bool development = false;
    bool IsDevelopmentBuild() const override { return development; }
};

struct MoveWithCurveTest : UiSceneTest {
    MoveWithCurve* mover = nullptr;
    DeveloperSettings* settings = nullptr;
    GameObject* start = nullptr;
    GameObject* mid = nullptr;
    GameObject* end = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        Engine::Prefab token = Engine::Prefabs::Register("tests/ui/token", [] { return GameObject::Create("Token"); });
        BuildScene([&] {
            settings = GameObject::Create("Developer Settings")->AddComponent<DeveloperSettings>();
            start = GameObject::Create("Start");
            mid = GameObject::Create("Mid");
            end = GameObject::Create("End");
            start->transform()->SetPosition({0, 0, 0});
            mid->transform()->SetPosition({0, 4, 0});
            end->transform()->SetPosition({8, 0, 0});
            mover = GameObject::Create("Mover")->AddComponent<MoveWithCurve>();
            mover->objToAnimate = token;
            mover->startPoss = start->transform();
            mover->midPos = mid->transform();
            mover->endPos = end->transform();
            // Three copies at 0.125 s leave at 0, 0.125 and 0.25 s. With 0.5 s of flight the last
            // one lands at 0.75 s.
            mover->initObjects = 3;
            mover->interval = 0.125f;
            mover->time = 0.5f;
            mover->startSize = {1, 1, 1};
            mover->endSize = {0.5f, 0.5f, 0.5f};
        });
        Engine::Step(kFrame);  // a frame has run: the mover started and deltaTime is one frame
    }
    void TearDown() override {
        UiSceneTest::TearDown();
        // Templates are registered globally, so they are cleared after the scene has been torn
        // down.
        Engine::Prefabs::Clear();
    }

    // An entry tests false once its copy has been destroyed, so this can be lower than the size of
    // the list.
    int LiveCopies() const {
        int n = 0;
        for (const auto& copy : mover->animationObjects()) n += copy ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(MoveWithCurveTest, CopiesLeaveAtIntervalsAndTheCallbackComesWithTheLastArrival) {
    const double t0 = Engine::Time::timeAsDouble();
    std::vector<double> completions;
    mover->Animate([&] { completions.push_back(Engine::Time::timeAsDouble() - t0); });
    // The first copy leaves inside the call, not on the next frame.
    EXPECT_EQ(mover->animationObjects().size(), 1u);
    std::vector<size_t> spawnedAt;  // frames at which the count of copies grew
    size_t seen = 1;
    for (int frame = 1; frame <= 40; ++frame) {
        Engine::Step(kFrame);
        if (mover->animationObjects().size() != seen) {
            seen = mover->animationObjects().size();
            spawnedAt.push_back(static_cast<size_t>(frame));
        }
        if (frame == 12) {
            // The first copy, half-way along a linear curve: the quadratic point through the pull.
            const Vector3 p = mover->animationObjects()[0]->transform()->position();
            // 0.8125 is 13 frames of 1/32 s over 0.5 s: the twelve stepped here and one counted in
            // the call. The nested lerps give x = 0.8125 * 0.8125 * 8 = 5.28 and y = 2 * 0.8125 *
            // 0.1875 * 4 = 1.22, so the path bends toward the middle marker without passing
            // through it.
            const Vector3 expected = Vector3::LerpUnclamped(Vector3::LerpUnclamped({0, 0, 0}, {0, 4, 0}, 0.8125f),
                                                            Vector3::LerpUnclamped({0, 4, 0}, {8, 0, 0}, 0.8125f), 0.8125f);
            EXPECT_NEAR(p.x, expected.x, 1e-4);
            EXPECT_NEAR(p.y, expected.y, 1e-4);
        }
    }
    EXPECT_EQ(spawnedAt, (std::vector<size_t>{4, 8}));  // 0.125 s and 0.25 s
    // One report for the whole flight, not one per copy.
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_DOUBLE_EQ(completions[0], 0.75);
    EXPECT_EQ(LiveCopies(), 0);  // each destroyed on arrival
    EXPECT_EQ(mover->animationObjects().size(), 3u);  // kept as dead entries until reset
    mover->ResetAnimation();
    EXPECT_TRUE(mover->animationObjects().empty());
}

// With no copies there is no last arrival to wait for, so the callback has to run in the call
// itself; otherwise a caller waiting on it would stay stuck.
TEST_F(MoveWithCurveTest, FlyingNothingStillReportsTheEnd) {
    int completed = 0;
    mover->Animate(0, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(mover->animationObjects().empty());
}

// Unlike a flight of zero copies, a refused start drops its callback. Callers cannot count on a
// report when an end is missing or the mover is inactive.
TEST_F(MoveWithCurveTest, AnInactiveMoverAndAMissingEndDoNothing) {
    int completed = 0;
    mover->endPos = nullptr;
    mover->Animate([&] { ++completed; });
    mover->InitObjectsAnimation(2);
    mover->endPos = end->transform();
    mover->gameObject()->SetActive(false);
    mover->Animate([&] { ++completed; });
    Engine::StepFrames(40, kFrame);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(mover->animationObjects().empty());
}

TEST_F(MoveWithCurveTest, ResetDestroysTheFlightsUnderWay) {
    int completed = 0;
    mover->Animate([&] { ++completed; });
    Engine::StepFrames(5, kFrame);
    // After five frames the second copy has left (frame 4) and the third is still due (frame 8).
    ASSERT_EQ(LiveCopies(), 2);
    mover->ResetAnimation();
    // Long enough for the third departure and the last arrival, had the reset left either pending;
    // neither a new copy nor the callback may appear.
    Engine::StepFrames(40, kFrame);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(mover->animationObjects().empty());
}

TEST_F(MoveWithCurveTest, TheSpaceKeyReplaysTheFlightInDevelopmentBuildsOnly) {
    Engine::InputInjector::KeyPress(Engine::KeyCode::Space);
    Engine::Step(kFrame);
    EXPECT_TRUE(mover->animationObjects().empty());  // a shipped build: nothing

    settings->development = true;
    Engine::InputInjector::KeyPress(Engine::KeyCode::Space);
    Engine::Step(kFrame);
    EXPECT_EQ(mover->animationObjects().size(), 1u);
    // Holding the key does not fire again; only a new press does.
    Engine::InputInjector::KeyDown(Engine::KeyCode::Space);
    Engine::Step(kFrame);
    mover->ResetAnimation();
    Engine::StepFrames(3, kFrame);
    EXPECT_TRUE(mover->animationObjects().empty());
}

// Resets both the engine and the framework state so that no settings object from an earlier test
// can answer; with nobody to ask, the answer is false.
TEST(DevelopmentBuildSwitch, OffWithoutALibrary) {
    Engine::ResetEngine();
    Orvyn::KestrunFramework::FrameworkState::Reset();
    EXPECT_FALSE(Orvyn::UI::IsDevelopmentBuild());
}

TEST_F(MoveWithCurveTest, ArrivalsPulseTheTargetAndPlayAPooledBurst) {
    // The pool is made before the first frame: a fresh mover with a burst template.
    GameObject* go = GameObject::Create("Mover 2");
    Engine::Prefab burst = Engine::Prefabs::Register("tests/ui/burst", [] {
        GameObject* root = GameObject::Create("Burst");
        auto* ps = root->AddComponent<Engine::ParticleSystem>();
        ps->main.loop = false;
        ps->main.duration = 0.25f;
        ps->main.startLifetime = 0.25f;
        return root;
    });
    auto* second = go->AddComponent<MoveWithCurve>();
    second->objToAnimate = mover->objToAnimate;
    second->startPoss = start->transform();
    second->endPos = end->transform();
    second->midPos = mid->transform();
    second->time = 0.25f;
    second->interval = 0.125f;
    second->useOnPlaceAnimation = true;
    second->speedOnPlace = 0.25f;
    second->startSizeOnPlace = {1, 1, 1};
    second->endSizeOnPlace = {2, 2, 2};
    // Rises to 1 half-way and returns to 0, so the target swells toward endSizeOnPlace and
    // finishes at startSizeOnPlace. A curve ending elsewhere would leave the target at another
    // size.
    second->scaleCurveOnPlace = Engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
    second->onPlaceParticle = burst;
    // A pool of one makes it easy to see what happens when all bursts are in use.
    second->onPlaceParticleSpawnCount = 1;
    // The pool is filled on this frame, so the template and its count must be set before it.
    Engine::Step(kFrame);
    ASSERT_EQ(second->onPlacePS().size(), 1u);
    EXPECT_FALSE(second->onPlacePS()[0]->gameObject()->activeSelf());

    // The number given here replaces initObjects: a single copy leaves at once and lands after
    // eight frames.
    second->Animate(1, [] {});
    Engine::StepFrames(9, kFrame);  // arrived at 0.25 s, pulse a frame under way
    EXPECT_TRUE(second->onPlacePS()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(second->onPlacePS()[0]->isPlaying());
    // A busy pool answers null instead of growing, so callers have to check the result.
    EXPECT_EQ(second->GetOnPlacePS(), nullptr);  // the only burst is busy
    EXPECT_EQ(second->onPlacePS()[0]->transform()->position(), Vector3(8, 0, 0));
    EXPECT_GT(end->transform()->localScale().x, 1.0f);
    // By now 21 frames (0.66 s) have passed: 0.25 s of flight, then more than enough time for the
    // pulse.
    Engine::StepFrames(12, kFrame);
    EXPECT_EQ(end->transform()->localScale(), Vector3(1, 1, 1));  // the pulse ends on its curve's value at 1
}
