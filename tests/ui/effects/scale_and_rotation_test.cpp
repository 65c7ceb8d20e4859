/*
 * Drives the curve-based scale, rotation, colour and button effects one frame at a time and
 * compares the results with values worked out by hand. Each test builds its own object, fills in
 * the effect's fields, starts it by a call or by activating the object, then steps the engine and
 * reads the transform or the colour. The time scale and the tween list are engine-wide state, so a
 * test that changes the scale sets it back to 1 at its end, and two tests check that no tween is
 * left running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine_fixture.h"
#include "ui/effects/button_click_animation.h"
#include "ui/effects/color_animation.h"
#include "ui/effects/rotation_with_curve.h"
#include "ui/effects/scale_with_curve.h"

using Engine::AnimationCurve;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// A power of two is exact in binary floating point, so the frame times add up without rounding and
// the durations used here are whole frames: 0.25 s is 0.25 * 32 = 8. The double comparison of the
// callback time relies on this.
constexpr double kFrame = 1.0 / 32.0;

struct UiMotionsTest : EngineTest {};

// The curves end at different values so that a mix-up of the axes shows: half way, x is 1 and y is
// 1.5. The scaler comes back idle; the test starts it.
Orvyn::UI::ScaleWithCurve* MakeScaler(float time) {
    auto* scaler = GameObject::Create("Pop")->AddComponent<Orvyn::UI::ScaleWithCurve>();
    scaler->time = time;
    scaler->scaleCurveX = AnimationCurve::Linear(0, 0, 1, 2);
    scaler->scaleCurveY = AnimationCurve::Linear(0, 0, 1, 3);
    return scaler;
}

}  // namespace

TEST_F(UiMotionsTest, ScaleFollowsTheCurvesAndCallsBackOnce) {
    Engine::Step(kFrame);
    auto* scaler = MakeScaler(0.25f);
    scaler->interval = 0.125f;
    std::vector<double> done;
    scaler->StartAnimation([&] { done.push_back(Engine::Time::timeAsDouble()); });
    const double t0 = Engine::Time::timeAsDouble();
    // The start call already writes the first frame's progress, so three steps give (3 + 1) / 8 =
    // 0.5.
    Engine::StepFrames(3, kFrame);  // p = 0.5
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().z, 1.0f);  // z only with canScaleZ
    Engine::StepFrames(20, kFrame);
    ASSERT_EQ(done.size(), 1u);
    // Eight frames of travel, then the interval.
    EXPECT_DOUBLE_EQ(done[0] - t0, 0.25 + 0.125);
    EXPECT_FALSE(scaler->IsAnimating());
    EXPECT_FALSE(scaler->HasStoredCallback());
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().x, 2.0f);

    // Back out at four times the speed: the curves read from the end.
    scaler->interval = 0;
    int reversed = 0;
    // Speed 4 shortens 0.25 s to 0.0625 s, which is two frames. The start call writes the first of
    // them at once and the next step reaches the beginning of the curve, but the callback comes on
    // a later frame than the final value.
    scaler->StartReverseAnimation([&] { ++reversed; }, 4);
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().x, 1.0f);  // the curve at 1 - 0.5
    Engine::Step(kFrame);
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().x, 0.0f);
    EXPECT_EQ(reversed, 0);
    Engine::StepFrames(2, kFrame);
    EXPECT_EQ(reversed, 1);
    EXPECT_FLOAT_EQ(scaler->transform()->localScale().x, 0.0f);
}

TEST_F(UiMotionsTest, ALoopingScaleNeverCallsBack) {
    Engine::Step(kFrame);
    auto* scaler = MakeScaler(0.125f);
    scaler->isLooping = true;
    int done = 0;
    scaler->StartAnimation([&] { ++done; });
    // 64 frames are 2 s against a travel of 0.125 s, so a callback wrongly fired at the end of a
    // pass would have time to show.
    Engine::StepFrames(64, kFrame);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(scaler->IsAnimating());
    EXPECT_FALSE(scaler->HasStoredCallback());  // dropped at the first loop
}

TEST_F(UiMotionsTest, StartIfIdleOnlyReplacesTheStoredCallbackWhileRunning) {
    Engine::Step(kFrame);
    auto* scaler = MakeScaler(0.25f);
    std::vector<std::string> journal;
    scaler->StartAnimation([&] { journal.push_back("first"); });
    Engine::Step(kFrame);
    // The running animation keeps the callback it was started with. This one only takes the stored
    // place, and the journal shows that it is not run when the animation ends.
    scaler->StartAnimationIfIdle([&] { journal.push_back("second"); });
    EXPECT_TRUE(scaler->HasStoredCallback());
    Engine::StepFrames(16, kFrame);
    EXPECT_EQ(journal, std::vector<std::string>{"first"});
    // Idle now: it starts.
    scaler->StartAnimationIfIdle([&] { journal.push_back("third"); });
    Engine::StepFrames(16, kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "third"}));
}

TEST_F(UiMotionsTest, AnInactiveScalerDoesNotStart) {
    auto* scaler = MakeScaler(0.25f);
    GameObject* parent = GameObject::Create("Parent");
    scaler->transform()->SetParent(parent->transform());
    // Only the parent is switched off, so the scaler's own active flag stays set. The start has to
    // respect the whole hierarchy, and the callback it was given stays stored.
    parent->SetActive(false);
    int done = 0;
    scaler->StartAnimation([&] { ++done; });
    EXPECT_FALSE(scaler->IsAnimating());
    EXPECT_TRUE(scaler->HasStoredCallback());
}

TEST_F(UiMotionsTest, PlayOnEnableWaitsItsDelayInUnscaledTime) {
    Engine::Time::SetTimeScale(0.5f);
    GameObject* go = GameObject::Create("Pop");
    // The object is inactive while the fields are set, so that enabling it finds the delay and the
    // duration in place.
    go->SetActive(false);
    auto* scaler = go->AddComponent<Orvyn::UI::ScaleWithCurve>();
    scaler->time = 0.125f;
    scaler->isPlayOnEnable = true;
    scaler->_delay = 0.25f;
    go->SetActive(true);
    // Seven frames are 0.219 s, short of the 0.25 s delay, and nine are 0.281 s, past it. Counted
    // in scaled time, nine frames would be only 0.141 s and the last check would fail.
    Engine::StepFrames(7, kFrame);
    EXPECT_FALSE(scaler->IsAnimating());
    Engine::StepFrames(2, kFrame);
    EXPECT_TRUE(scaler->IsAnimating());
    Engine::Time::SetTimeScale(1);
}

TEST_F(UiMotionsTest, TheHourglassTurnsHalfATurnAndPauses) {
    Engine::Step(kFrame);
    GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Hourglass");
    go->SetActive(false);
    auto* rotation = go->AddComponent<Orvyn::UI::RotationWithCurve>();
    rotation->SetSprite();
    rotation->hourglassAnimationCurve = AnimationCurve::Linear(0, 0, 1, 1);
    rotation->time = 0.25f;  // interval stays at its default, 0.2 s
    go->SetActive(true);
    auto z = [&] { return rotation->hourGlassRect->eulerAngles().z; };
    Engine::StepFrames(3, kFrame);  // p = 0.5
    EXPECT_NEAR(z(), 90.0f, 1e-3);
    Engine::StepFrames(5, kFrame);  // p = 1 written at frame 7, the pause began at frame 8
    EXPECT_NEAR(z(), 180.0f, 1e-3);
    Engine::StepFrames(6, kFrame);  // 0.1875 s into the pause
    EXPECT_NEAR(z(), 180.0f, 1e-3);
    // The 0.2 s pause ends on the first frame that reaches it, seven frames (0.219 s) after frame
    // 8. Frame 15 therefore starts the next half turn and frame 22 completes it.
    Engine::StepFrames(2, kFrame);  // the pause is over: the next half turn is under way
    EXPECT_GT(z(), 180.0f + 1.0f);
    Engine::StepFrames(6, kFrame);  // the second half turn is complete: a full turn in all
    // A full turn may read as just under 360 or just over 0. Adding half a degree before the
    // modulo brings both close to 0.5: 359.995 becomes 0.495.
    EXPECT_NEAR(std::fmod(z() + 0.5f, 360.0f), 0.5f, 1e-2);
}

TEST_F(UiMotionsTest, AButtonReleasedMidPressEndsExactlyAtItsScale) {
    Engine::Tweens::SetRandomSource(nullptr);
    GameObject* go = GameObject::Create("Button");
    go->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* click = go->AddComponent<Orvyn::UI::ButtonClickAnimation>();
    click->_animateTransform = go->transform();
    click->Awake();  // as created with the field set in the editor
    click->ClickInAnimation();
    Engine::StepFrames(2, kFrame);
    EXPECT_LT(go->transform()->localScale().x, 1.5f);
    click->ClickOutAnimation();
    // These four frames after the release are not watched, so a difference seen only during them
    // does not count as the shake.
    Engine::StepFrames(4, kFrame);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        Engine::Step(kFrame);
        moved = moved || go->transform()->localScale() != Vector3(1.5f, 1.5f, 1);
    }
    EXPECT_TRUE(moved);  // the shake
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(Engine::Tweens::TotalActiveTweens(), 0);
}

TEST_F(UiMotionsTest, ColourFadesIgnoreTheTimeScaleAndStopPutsTheStartBack) {
    GameObject* go = GameObject::Create("Glow");
    auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
    auto* fade = go->AddComponent<Orvyn::UI::ColorAnimation>();
    fade->spriteRenderer = sprite;
    fade->time = 0.5f;
    fade->endColor = Engine::Color(1, 0, 0, 0);
    fade->loop = true;
    Engine::Time::SetTimeScale(0);
    fade->StartAnimation();
    // Eight of the sixteen frames take white half way to (1, 0, 0, 0), so green and alpha both
    // stand at 0.5. With the time scale at 0, scaled time would have left them at 1.
    Engine::StepFrames(8, kFrame);  // a quarter second of unscaled time
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-3);
    EXPECT_NEAR(sprite->color().g, 0.5f, 1e-3);
    Engine::StepFrames(16, kFrame);
    EXPECT_TRUE(fade->IsAnimating());  // loops for ever
    fade->StopAnimation();
    EXPECT_EQ(sprite->color(), Engine::Color::white());
    EXPECT_EQ(Engine::Tweens::TotalActiveTweens(), 0);
    Engine::Time::SetTimeScale(1);
}

TEST_F(UiMotionsTest, AUiBlinkClampsItsCurveAndRestoresTheColourWhenDisabled) {
    Engine::Step(kFrame);
    GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Badge");
    go->SetActive(false);
    auto* image = go->AddComponent<Engine::Image>();
    image->SetColor(Engine::Color(0, 0, 1, 1));
    auto* blink = go->AddComponent<Orvyn::UI::UIColorAnimation>();
    blink->ObjectImage = image;
    blink->playOnEnable = true;
    blink->timeBlink = 0.25f;
    blink->endColor = Engine::Color(1, 1, 1, 1);
    blink->alphaCurve = AnimationCurve::Linear(0, 0, 1, 2);  // goes past 1: clamped
    go->SetActive(true);
    // Both colours have alpha 1, so the curve shows in red and green, which it blends from 0 to 1.
    // Without the clamp they would overshoot the end colour.
    Engine::StepFrames(5, kFrame);  // p = 0.625 -> 1.25 -> 1
    EXPECT_EQ(image->color(), Engine::Color(1, 1, 1, 1));
    Engine::StepFrames(4, kFrame);
    EXPECT_FALSE(blink->IsAnimating());  // not looping: done
    // Disabling has to bring back the blue that the image had before the blink, even though the
    // blink has already finished.
    go->SetActive(false);
    EXPECT_EQ(image->color(), Engine::Color(0, 0, 1, 1));
}
