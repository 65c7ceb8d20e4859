// The long-press ring: its fill over the wait, the action once full, a stop that drops the
// action, and a restart from empty at the new pointer.

#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/framework_state.h"
#include "meta/animation/long_press_animatipn.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::MetaGame::Animation::LongPressAnimatipn;

// Twenty steps make one second. With the wait of 1 set below, each check falls at least one step
// before or after the end of the wait, never right on it.
constexpr double kDt = 0.05;

class LongPressTest : public EngineTest {
protected:
    LongPressAnimatipn* press = nullptr;
    Engine::Image* fill = nullptr;
    int completed = 0;

    void SetUp() override {
        EngineTest::SetUp();
        // Runs before the scene is built, so the components start from a reset framework state.
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* ring = Engine::GameObject::CreateWith<Engine::RectTransform>("Ring");
        ring->transform()->SetParent(canvas->transform(), false);
        fill = ring->AddComponent<Engine::Image>();
        fill->SetType(Engine::Image::Type::Filled);
        press = ring->AddComponent<LongPressAnimatipn>();
        press->_targetTransform = ring->transform();
        press->_redererOfFillImage = fill;
        // The ring sits 40 above the pointer: a start at (100, 200) puts it at (100, 240).
        press->_inputPositionOffset = Engine::Vector3(0, 40, 0);
        press->_waitTime = 1;
        // Hidden at first, so a test can see that starting the animation is what shows the ring.
        ring->SetActive(false);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void Start(float x, float y) {
        // A count, not a flag, so an action run twice would show as 2.
        press->StartArrowAnimation(Engine::Vector2(x, y), [this] { ++completed; });
    }
    static void Seconds(double seconds) {
        // The small margin keeps rounding in the running sum from adding a step: 0.25 gives five
        // steps, not six.
        for (double t = 0; t < seconds - 1e-9; t += kDt) Engine::Step(kDt);
    }
};

TEST_F(LongPressTest, FillsAlongTheCurveAndRunsTheActionOnceFull) {
    // A quarter of the wait reads 0.25 * 2 = 0.5; three quarters reads 1.5, which the fill must
    // hold at 1.
    press->_fillCurve = Engine::AnimationCurve::Linear(0, 0, 1, 2);  // full at half the wait
    Start(100, 200);
    EXPECT_TRUE(press->gameObject()->activeSelf());
    EXPECT_EQ(press->_targetTransform->position(), Engine::Vector3(100, 240, 0));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    Seconds(0.25);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-4);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);  // clamped
    Seconds(0.2);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(press->IsRunning());
    // Takes the elapsed time from 0.95 to 1.10, across the wait of 1.
    Seconds(0.15);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(press->gameObject()->activeSelf());
    EXPECT_FALSE(press->IsRunning());
    Seconds(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(LongPressTest, StopDropsTheActionAndARestartFillsFromEmptyAtTheNewPointer) {
    Start(10, 10);
    Seconds(0.6);
    press->StopArrowAnimation();
    EXPECT_FALSE(press->gameObject()->activeSelf());
    Seconds(1.5);
    EXPECT_EQ(completed, 0);

    Start(50, 50);
    Seconds(0.6);
    Start(300, 80);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_EQ(press->_targetTransform->position(), Engine::Vector3(300, 120, 0));
    Seconds(0.6);
    EXPECT_EQ(completed, 0);  // the first fill would have ended by now
    // Now 1.2 since the restart and 1.8 since the start before it, so a surviving first action
    // would make the count 2.
    Seconds(0.6);
    EXPECT_EQ(completed, 1);
}

}  // namespace
