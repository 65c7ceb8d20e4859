/*
 * Checks that a shake displaces an object and brings it back to its exact position, and that the
 * space key starts one in a development build alone. The fixture builds a scene holding the shaker
 * and a switchable settings component, then runs one frame before the test body. The tests step
 * the engine and compare the position with its starting point.
 */
#include <gtest/gtest.h>

#include "engine/input/input_injector.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/effects/development_build.h"
#include "ui/scene_effects/shaking_object.h"
#include "ui/sound/library_scene.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

// A power of two, so frame times add up exactly in binary: 16 frames are 0.5 s and 40 are 1.25 s.
constexpr double kFrame = 1.0 / 32.0;

// Answers from a plain flag that a test can flip while the scene runs.
struct DeveloperSettings : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::UI::IDevelopmentBuild {
    bool development = false;
    bool IsDevelopmentBuild() const override { return development; }
};

struct ShakingObjectTest : UiSceneTest {
    Orvyn::UI::ShakingObject* shaker = nullptr;
    DeveloperSettings* settings = nullptr;
    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            settings = GameObject::Create("Developer Settings")->AddComponent<DeveloperSettings>();
            shaker = GameObject::Create("Shaker")->AddComponent<Orvyn::UI::ShakingObject>();
            shaker->shakingRange = 2;
            shaker->shakeSpeed = 5;
            shaker->transform()->SetPosition({3, 4, 5});
        });
        Engine::Step(kFrame);
    }
    bool Moved() const { return shaker->transform()->position() != Vector3(3, 4, 5); }
};

}  // namespace

TEST_F(ShakingObjectTest, AShakeMovesTheObjectAndEndsExactlyWhereItStarted) {
    shaker->Shake();
    bool movedOnce = false;
    for (int i = 0; i < 16; ++i) {
        Engine::Step(kFrame);
        // Remembered over the frames, because a shaking object may happen to be at home on the
        // last one.
        movedOnce = movedOnce || Moved();
    }
    EXPECT_TRUE(movedOnce);
    shaker->Shake();  // again mid-shake: home is still the first position
    for (int i = 0; i < 40; ++i) Engine::Step(kFrame);
    EXPECT_EQ(shaker->transform()->position(), Vector3(3, 4, 5));
}

TEST_F(ShakingObjectTest, TheSpaceKeyShakesInDevelopmentBuildsOnly) {
    Engine::InputInjector::KeyPress(Engine::KeyCode::Space);
    for (int i = 0; i < 8; ++i) {
        Engine::Step(kFrame);
        EXPECT_FALSE(Moved()) << "a shipped build ignores the key";
    }
    // Flipped after the scene is built, so an answer read once at start-up would fail here.
    settings->development = true;
    Engine::InputInjector::KeyPress(Engine::KeyCode::Space);
    bool movedOnce = false;
    for (int i = 0; i < 8; ++i) {
        Engine::Step(kFrame);
        movedOnce = movedOnce || Moved();
    }
    EXPECT_TRUE(movedOnce);
}
