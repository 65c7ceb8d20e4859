/*
 * Checks the timing of grouped shine sweeps and the material values that a sweep writes. Shine()
 * makes a sprite with a sweep component and records it, while the group stays inactive until a
 * test has filled in its bunches and delays. The first test steps the engine and calls Look()
 * after each frame to turn sweep states into a list of start times. The second follows one sweep's
 * material through a paused game and through a direct start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "ui/scene_effects/object_shine_animation.h"

using Engine::GameObject;
using Orvyn::UI::CommonObjectShineAnimationGroup;
using Orvyn::UI::ObjectShineAnimation;

namespace {

constexpr double kFrame = 0.125;

// A group of shines on sprites sharing one material; each frame notes which sweeps began.
struct ShineTest : EngineTest {
    std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>("Shine");
    GameObject* parent = nullptr;
    CommonObjectShineAnimationGroup* group = nullptr;
    std::vector<ObjectShineAnimation*> shines;
    // Runs parallel to shines: entry i is the state of shines[i] at the last look, so Shine() must
    // push to both.
    std::vector<bool> sweeping;

    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("Board");
        auto* groupObject = GameObject::Create("Shines");
        groupObject->SetActive(false);
        group = groupObject->AddComponent<CommonObjectShineAnimationGroup>();
    }
    ObjectShineAnimation* Shine(const std::string& name) {
        auto* object = GameObject::Create(name, parent->transform());
        object->AddComponent<Engine::SpriteRenderer>()->SetSharedMaterial(shared);
        auto* shine = object->AddComponent<ObjectShineAnimation>();
        shine->parentObject = parent;
        // Acts as the length of a sweep in seconds: 0.25 is two frames, long enough for a look
        // after each frame to catch it.
        shine->speed = 0.25f;
        shine->positionRange = {-1, 2};
        shine->strength = 0.7f;
        shine->distortion = 0.2f;
        shines.push_back(shine);
        sweeping.push_back(false);
        return shine;
    }
    // The sweeps that began since the last look, as "name@seconds".
    void Look(std::vector<std::string>& starts) {
        for (size_t i = 0; i < shines.size(); ++i) {
            const bool now = shines[i]->isSweeping();
            // Notes the change from idle to sweeping, so a sweep that spans several looks is
            // listed once.
            if (now && !sweeping[i]) starts.push_back(shines[i]->gameObject()->name() + "@" + std::to_string(Engine::Time::time()));
            sweeping[i] = now;
        }
    }
};

std::string At(const char* name, double seconds) { return std::string(name) + "@" + std::to_string(static_cast<float>(seconds)); }

}  // namespace

TEST_F(ShineTest, BunchesRunInOrderAndInactiveShinesCostNoWait) {
    ObjectShineAnimation* a = Shine("a");
    ObjectShineAnimation* b = Shine("b");
    ObjectShineAnimation* c = Shine("c");
    c->gameObject()->SetActive(false);
    group->bunchAnimList = {{{a, b}}, {{c}}};
    group->individualDelayTime = 0.5f;
    group->delayTime = 1;
    group->waitTime = 2;

    std::vector<std::string> starts;
    group->gameObject()->SetActive(true);
    // Looks before the first step, since the first sweep starts on enable, at time 0.
    Look(starts);
    // Runs past 5.5 s to catch the second round's b, and stops well before a third round at 10 s.
    while (Engine::Time::time() < 6.2f) {
        Engine::Step(kFrame);
        Look(starts);
    }
    // a, 0.5 s, b, 0.5 s, the bunch's 1 s; c's bunch passes in its 1 s; 2 s; again.
    EXPECT_EQ(starts, (std::vector<std::string>{At("a", 0), At("b", 0.5), At("a", 5), At("b", 5.5)}));
}

TEST_F(ShineTest, EachShineGetsAPrivateMaterialOnceAndSweepsOnUnscaledTime) {
    ObjectShineAnimation* a = Shine("a");
    group->bunchAnimList = {{{a}}};
    // Long enough that the group starts no second sweep during the few frames of this test.
    group->waitTime = 100;
    group->gameObject()->SetActive(true);
    ASSERT_NE(a->mat, nullptr);
    EXPECT_NE(a->mat, shared);
    EXPECT_EQ(a->target.get(), a->transform());
    const auto first = a->mat;
    group->gameObject()->SetActive(false);
    group->gameObject()->SetActive(true);
    EXPECT_EQ(a->mat, first) << "prepared once per component life";

    Engine::Time::SetTimeScale(0);
    for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
    Engine::Time::SetTimeScale(1);
    EXPECT_FALSE(a->isSweeping()) << "0.25 s of unscaled time ends it while the game is paused";
    EXPECT_FLOAT_EQ(a->mat->GetFloat("_Slide"), 2);
    EXPECT_FLOAT_EQ(a->mat->GetFloat("_Strength"), 0.7f);
    EXPECT_FLOAT_EQ(a->mat->GetFloat("_DistortStrength"), 0.2f);
    // The sweep wrote to its private copy; the material shared by the sprites must stay untouched.
    EXPECT_FALSE(shared->HasProperty("_Slide"));

    Engine::Step(kFrame);
    // Started directly, so that the slide can be read before another frame passes.
    a->DoAnim();
    // The first step runs at once with the frame's time: half way along the linear curve.
    ASSERT_FLOAT_EQ(Engine::Time::unscaledDeltaTime(), 0.125f);
    EXPECT_NEAR(a->mat->GetFloat("_Slide"), -1 + 3 * 0.5f, 1e-5f);
    EXPECT_TRUE(a->isSweeping());
    Engine::Step(kFrame);
    EXPECT_FLOAT_EQ(a->mat->GetFloat("_Slide"), 2);
}
