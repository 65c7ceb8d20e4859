#include <gtest/gtest.h>

#include "board/guidance/common_energy_animation.h"
#include "board/guidance/cool_down_timer_effect.h"
#include "board/guidance/timer.h"
#include "engine/curves/animation_curve.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::CoreGame::CommonEnergyAnimation;
using Orvyn::CoreGame::CoolDownTimerEffect;
using Orvyn::CoreGame::Timer;

// An item with its clock and idle energy icon, the closing effect beside the clock.
class TimerTest : public EngineTest {
protected:
    Timer* timer = nullptr;
    CoolDownTimerEffect* effect = nullptr;
    CommonEnergyAnimation* energy = nullptr;
    const Engine::Vector3 clockPlace{0.3f, 0.4f, 0.0f};
    const Engine::Vector3 clockSize{0.8f, 0.8f, 1.0f};

    void SetUp() override {
        EngineTest::SetUp();
        Engine::ConstructionScope scope;
        Engine::GameObject* item = Engine::GameObject::Create("Generator");
        Engine::GameObject* clock = Engine::GameObject::Create("Clock", item->transform());
        clock->transform()->SetLocalPosition(clockPlace);
        clock->transform()->SetLocalScale(clockSize);
        timer = clock->AddComponent<Timer>();
        timer->clockFillImage = Engine::GameObject::Create("Fill", clock->transform())->AddComponent<Engine::Image>();
        Engine::GameObject* icon = Engine::GameObject::Create("Energy", item->transform());
        energy = icon->AddComponent<CommonEnergyAnimation>();
        energy->_energySprite = icon->AddComponent<Engine::SpriteRenderer>();
        energy->_scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        energy->_alphaCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        timer->_energyAnimation = energy;
        effect = item->AddComponent<CoolDownTimerEffect>();
        effect->_timer = timer;
        effect->_energyAnimation = icon;
        effect->_timerCurve = Engine::AnimationCurve::Linear(0, 1, 1, 1);
        effect->_timerInSpeed = 4.0f;
        effect->_timerOutSpeed = 2.0f;
        effect->_timerfillSpeed = 4.0f;
        effect->_timerHoldTime = 0.3f;
        timer->_coolDownTimerEffect = effect;
    }
    static void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Engine::Step(0.01);
    }
};

// The clock closes with its effect: it travels to the item's centre, its fill runs empty, the
// energy icon comes back 0.5 s after the hold at an out speed of 2, and the hide action runs
// once, with the clock hidden and back in its place and size for the next countdown.
TEST_F(TimerTest, ClosingEffectEndsOnceWithTheClockBackInPlace) {
    timer->ShowTimer();
    timer->UpdateValue(0.6f);
    EXPECT_FALSE(energy->gameObject()->activeSelf());
    int hides = 0;
    timer->HideTimer([&] { ++hides; });

    Seconds(0.3);  // the in phase takes 1 / 4 s
    EXPECT_NEAR(timer->transform()->localPosition().x, 0.0f, 1e-4f);
    Seconds(0.3);  // so does the fill's run-down after it
    EXPECT_FLOAT_EQ(timer->clockFillImage->fillAmount(), 0.0f);
    Seconds(0.4);  // the hold of 0.3 s and most of the energy's wait
    EXPECT_FALSE(energy->gameObject()->activeSelf());
    EXPECT_EQ(hides, 0);
    Seconds(0.1);
    EXPECT_TRUE(energy->gameObject()->activeSelf()) << "the energy icon returns 0.5 s after the hold";
    Seconds(1.0);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(timer->IsTimerOn());
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(timer->transform()->localPosition(), clockPlace);
    EXPECT_EQ(timer->transform()->localScale(), clockSize);
    Seconds(1.0);
    EXPECT_EQ(hides, 1);

    // A clock that is not shown hides at once, without the effect.
    timer->HideTimer([&] { ++hides; });
    EXPECT_EQ(hides, 2);
    EXPECT_FALSE(effect->IsPlaying());
}

// The energy icon pulses from nothing to full size, rests, and pulses again; switching it on
// again starts a pulse from the beginning.
TEST_F(TimerTest, EnergyIconPulsesAndRestartsWhenSwitchedOn) {
    energy->_animationTime = 1.0f;
    energy->_delay = 0.5f;
    energy->PlayEnergyIdelAnimation();
    Seconds(0.5);
    EXPECT_NEAR(energy->transform()->localScale().x, 0.5f, 0.05f);
    Seconds(0.7);
    EXPECT_NEAR(energy->transform()->localScale().x, 1.0f, 1e-4f) << "it rests at the end of a pulse";
    Seconds(0.6);
    EXPECT_LT(energy->transform()->localScale().x, 0.5f) << "the next pulse has started";
    energy->gameObject()->SetActive(false);
    energy->gameObject()->SetActive(true);
    Engine::Step(0.01);
    EXPECT_LT(energy->transform()->localScale().x, 0.05f);
}

}  // namespace
