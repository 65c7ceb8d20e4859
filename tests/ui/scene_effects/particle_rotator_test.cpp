/*
 * Checks how a particle rotator paces its passes of turns and when it declines to run. The fixture
 * wires an inactive rotator to a tilted frame and a particle system, then attaches a signal watch,
 * so a test picks the moment of enabling and the watch is already counting by then. Frames() moves
 * the engine clock by hand, and the counted turns are compared with the number the times predict.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/particle_system.h"
#include "engine/loop/engine.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/signal_watch.h"
#include "ui/scene_effects/particle_rotator.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr double kFrame = 0.125;

// An hourglass frame turned 30 degrees with a looping sand effect inside; the rotator is
// built inactive and counts the turns it hands to the particles.
struct ParticleRotatorTest : EngineTest {
    GameObject* frame = nullptr;
    Engine::ParticleSystem* sand = nullptr;
    Orvyn::UI::ParticleRotator* rotator = nullptr;
    std::optional<SignalWatch<const Vector3&>> turns;

    void SetUp() override {
        EngineTest::SetUp();
        frame = GameObject::Create("Hourglass");
        frame->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 30));
        sand = GameObject::Create("Sand", frame->transform())->AddComponent<Engine::ParticleSystem>();
        auto* object = GameObject::Create("Rotator");
        object->SetActive(false);
        rotator = object->AddComponent<Orvyn::UI::ParticleRotator>();
        rotator->particleSystem = sand;
        rotator->parentTransform = frame->transform();
        // Both times are whole multiples of kFrame, 4 frames and 2 frames, so the expected counts
        // do not hang on rounding.
        rotator->time = 0.5f;
        rotator->interval = 0.25f;
        turns.emplace(rotator->particlesRotated);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Step(kFrame);
    }
};

}  // namespace

TEST_F(ParticleRotatorTest, APassTurnsTheParticlesEveryFrameForItsTimeThenWaitsTheInterval) {
    rotator->gameObject()->SetActive(true);
    ASSERT_EQ(turns->Count(), 1u) << "the pass starts on enable";
    EXPECT_NEAR(turns->Last().z, 30, 1e-3f);
    // The turn on enable is the first of four: they fall at 0, 0.125, 0.25 and 0.375 s. The pass
    // is over at 0.5 s and the next one begins at 0.75 s, the sixth frame.
    Frames(3);
    EXPECT_EQ(turns->Count(), 4u) << "0.5 s at 1/8 s a frame";
    Frames(2);
    EXPECT_EQ(turns->Count(), 4u) << "the interval";
    Frames(1);
    EXPECT_EQ(turns->Count(), 5u) << "looping: the next pass";

    rotator->StopAnimation();
    Frames(10);
    EXPECT_EQ(turns->Count(), 5u);
}

TEST_F(ParticleRotatorTest, OneShotPassesNeedLiveParticlesAndAnActiveObject) {
    rotator->isLooping = false;
    rotator->isPlayOnEnable = false;
    rotator->gameObject()->SetActive(true);
    EXPECT_EQ(turns->Count(), 0u);
    rotator->StartHourGlassAnimation();
    Frames(10);
    EXPECT_EQ(turns->Count(), 4u) << "one pass only";
    EXPECT_FALSE(rotator->isRunning());

    // Empties the count, or the four turns of the first pass would hide the zero expected below.
    turns->Take();
    sand->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    rotator->StartHourGlassAnimation();
    Frames(4);
    EXPECT_EQ(turns->Count(), 0u) << "no live particles, nothing to turn";

    rotator->gameObject()->SetActive(false);
    rotator->StartHourGlassAnimation();
    EXPECT_FALSE(rotator->isRunning());
}
