#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/loop/time.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public EngineTest {};

// Made as a template builder makes it: fields first, then the component wakes.
ParticleSystem* OneShot(GameObject* object) {
    ConstructionScope scope;
    auto* ps = object->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startDelay = 0.25f;
    ps->main.startLifetime = MinMaxCurve(0.25f, 0.5f);  // the longest-lived particle decides
    ps->main.playOnAwake = false;
    return ps;
}

TEST_F(ParticleSystemTest, AOneShotStopsByItselfAfterDelayDurationAndLifetime) {
    GameObject* object = GameObject::Create("burst");
    ParticleSystem* ps = OneShot(object);
    ps->main.stopAction = ParticleSystemStopAction::Disable;
    double stoppedAt = -1;
    ps->stopped.Add(ps, [&] { stoppedAt = Time::timeAsDouble(); });
    EXPECT_FLOAT_EQ(ps->totalDuration(), 1.75f);

    ps->Play();
    std::vector<std::string> phases;
    for (int i = 0; i < 8; ++i) {
        Step(0.25);
        phases.push_back(std::string(ps->isEmitting() ? "E" : "-") + (ps->isPlaying() ? "P" : "S"));
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"EP", "EP", "EP", "EP", "-P", "-P", "-S", "-S"}));
    EXPECT_DOUBLE_EQ(stoppedAt, 1.75);
    EXPECT_FALSE(object->activeSelf());  // the stop action

    // A pooled effect is reused by activating it: play-on-awake starts it from the beginning.
    ps->main.playOnAwake = true;
    object->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_DOUBLE_EQ(ps->elapsed(), 0.0);
}

TEST_F(ParticleSystemTest, StopPauseAndChildren) {
    GameObject* parent = GameObject::Create("effect");
    auto* loop = parent->AddComponent<ParticleSystem>();
    loop->main.startLifetime = 0.5f;  // looping, plays on awake
    GameObject* child = GameObject::Create("sparks", parent->transform());
    ParticleSystem* sparks = OneShot(child);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());

    Step(2.0);
    EXPECT_TRUE(loop->isEmitting());  // a looping system never ends by itself
    EXPECT_FLOAT_EQ(loop->time(), 2.0f);
    loop->Play();  // children join; the playing parent carries on
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_DOUBLE_EQ(loop->elapsed(), 2.0);

    loop->Pause(false);
    Step(1.0);
    EXPECT_TRUE(loop->isPaused());
    EXPECT_DOUBLE_EQ(loop->elapsed(), 2.0);
    EXPECT_DOUBLE_EQ(sparks->elapsed(), 1.0);
    loop->Play(false);

    // Stop emitting: the particles already out live on for their lifetime.
    loop->Stop();
    EXPECT_FALSE(loop->isEmitting());
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(loop->IsAlive());
    Step(0.25);
    EXPECT_TRUE(loop->isPlaying());
    Step(0.25);
    EXPECT_TRUE(loop->isStopped());
    EXPECT_FALSE(loop->IsAlive());

    loop->Play();
    loop->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(loop->isStopped());
    EXPECT_TRUE(sparks->isStopped());

    // Stopped inside its start delay a system has nothing out, so it ends at once.
    sparks->Play();
    sparks->Stop();
    EXPECT_TRUE(sparks->isStopped());

    // Inactive effects do not play.
    child->SetActive(false);
    sparks->Play();
    EXPECT_FALSE(sparks->isPlaying());
}

}  // namespace
