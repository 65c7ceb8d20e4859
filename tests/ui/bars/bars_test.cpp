/*
 * Checks how the bar widgets turn a value into a drawn length, first as pure arithmetic and then
 * on live objects driven by hand-stepped frames. The two maths tests call the static helpers
 * without an engine. The other tests build UI objects on a fixture that has already run one frame,
 * start a fill or a count, step time, and compare the rectangle edge or slider, the label and the
 * moment the end action runs. The slider tests share one bar, slider and label, made anew for each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "support/engine_fixture.h"
#include "ui/bars/fill_bar.h"
#include "ui/bars/ui_perfect_fill.h"

using Engine::GameObject;
using Orvyn::UI::FillBar;
using Orvyn::UI::UIPerfectFill;

namespace {

// A power of two, so times add up exactly; four frames make one 1/8 s tick of a fill bar count.
constexpr double kFrame = 1.0 / 32.0;

// Created with a RectTransform as its transform, which the static_casts in the tests below depend
// on.
GameObject* UiObject(const std::string& name) { return GameObject::CreateWith<Engine::RectTransform>(name); }

struct BarsTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        // Runs one frame so that there is a last frame time: a smooth fill takes its first step
        // from it inside the call.
        Engine::Step(kFrame);
    }
};

struct FillBarTest : BarsTest {
    FillBar* bar = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Text* text = nullptr;

    void SetUp() override {
        BarsTest::SetUp();
        GameObject* go = UiObject("Goal Bar");
        slider = go->AddComponent<Engine::Slider>();
        bar = go->AddComponent<FillBar>();
        bar->slider = slider;
        text = UiObject("Progress")->AddComponent<Engine::Text>();
    }

    // The slider's value at the end of each tick's tween (every 1/8 s) and when the end
    // action ran.
    struct Trace {
        std::vector<float> ticks;
        // Negative means the end action has not run yet; this keeps the loop in Count going.
        double endedAfter = -1;
    };
    // Samples the slider on frames 3, 7, 11 and so on, one frame before the next tick moves it.
    // The loop stops once the end action has run, or after 200 frames (6.25 s) so that a count
    // that never ends fails instead of hanging.
    Trace Count(int to, float max, float duration) {
        Trace trace;
        const double t0 = Engine::Time::timeAsDouble();
        bar->StartFillValue(text, to, max, [&] { trace.endedAfter = Engine::Time::timeAsDouble() - t0; }, duration);
        for (int frame = 1; frame <= 200 && trace.endedAfter < 0; ++frame) {
            Engine::Step(kFrame);
            if (frame % 4 == 3) trace.ticks.push_back(slider->value());  // each tween has just ended
        }
        return trace;
    }
};

}  // namespace

TEST(FillMathsTest, EdgeOfAPerfectFill) {
    struct Case {
        float fill, zero, total, minusOne, edge;
    };
    // The edge is zero + share * (total - zero) + minusOne, with the share held to 0..1. For 0.5
    // between 10 and 110: 10 + 50 - 1 = 59; a share of 1.7 counts as 1 and gives 109. Equal zero
    // and total leave just the offset: 20 - 1 = 19.
    const Case cases[] = {
        {0.5f, 10, 110, -1, 59},   {1.7f, 10, 110, -1, 109}, {0, 10, 110, -1, 9},     {-0.3f, 10, 110, -1, 9},
        {1, 10, 110, -1, 109},     {0.25f, 0, 1, -1, -0.75f}, {0.5f, 0, 200, 0, 100}, {0.1f, 20, 20, -1, 19},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIPerfectFill::Edge(c.fill, c.zero, c.total, c.minusOne), c.edge)
            << "fill " << c.fill << " zero " << c.zero << " total " << c.total;
}

TEST(FillMathsTest, StepOfAFillBarCount) {
    struct Case {
        int from, to;
        float duration;
        int step;
    };
    // The difference is spread over duration / 0.125 ticks and rounded away from zero, so a count
    // that has a way to go cannot get a step of 0. 0 to 9 in 1 s is 9 / 8, so 2; 3 to 4 in 10 s is
    // 1 / 80, so 1.
    const Case cases[] = {{0, 10, 1, 2},  {10, 3, 1, -1}, {0, 100, 2, 7}, {5, 5, 1, 0},
                          {0, 8, 1, 1},   {0, 9, 1, 2},   {0, -20, 0.5f, -5}, {3, 4, 10, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(FillBar::StepFor(c.from, c.to, c.duration), c.step) << c.from << " -> " << c.to << " in " << c.duration;
}

// Horizontal fills write x and vertical ones y; the other component must survive, as -3 and then
// 59 do here, because layout may have set it.
TEST_F(BarsTest, APerfectFillWritesOnlyItsOwnEdge) {
    GameObject* go = UiObject("Bar");
    auto* rect = static_cast<Engine::RectTransform*>(go->transform());
    rect->SetOffsetMax({-7, -3});
    auto* fill = go->AddComponent<UIPerfectFill>();
    fill->zero = 10;
    fill->totalWidth = 110;
    fill->Fill(0.5f);  // takes its own rectangle
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(59, -3));
    fill->isVertical = true;
    fill->Fill(1.7f);
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(59, 109));
    EXPECT_EQ(fill->offset, Engine::Vector2(59, 109));

    Engine::Text* text = UiObject("Text")->AddComponent<Engine::Text>();
    fill->isVertical = false;
    fill->SetFillValue(text, 3, 4);
    EXPECT_EQ(text->text(), "3/4");
    EXPECT_FLOAT_EQ(fill->fill, 0.75f);
    Engine::LogCapture log;
    // A maximum of 0 has no share to compute: the fill becomes 0 and a warning is logged, rather
    // than a division result reaching the rectangle.
    fill->SetFillValue(text, 3, 0);
    EXPECT_FLOAT_EQ(fill->fill, 0);
    EXPECT_TRUE(log.Contains("has no fill", Engine::LogLevel::Warning));
}

TEST_F(BarsTest, AProgressBarShowsItsTextBesideTheFill) {
    GameObject* go = UiObject("Progress Bar");
    auto* view = go->AddComponent<Orvyn::UI::ProgressBarView>();
    view->_fill = UiObject("Fill")->AddComponent<UIPerfectFill>();
    view->_progressText = UiObject("Label")->AddComponent<Engine::Text>();
    view->SetPercentage(45);
    EXPECT_EQ(view->_progressText->text(), "45%");
    EXPECT_FLOAT_EQ(view->_fill->fill, 0.45f);
    view->SetProgress(7, 20);
    EXPECT_EQ(view->_progressText->text(), "7/20");
    EXPECT_FLOAT_EQ(view->_fill->fill, 0.35f);
}

// Only the label is rounded: 2.5 shows as 3 while the slider keeps 2.5, and the maximum is printed
// as it is, 7.5.
TEST_F(FillBarTest, SetFillValueRoundsTheShownValueUp) {
    bar->SetFillValue(text, 4.2f, 10);
    EXPECT_EQ(text->text(), "5/10");
    EXPECT_FLOAT_EQ(slider->maxValue(), 10);
    bar->SetFillValue(2.5f, 7.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    bar->SetFillValue(text, 2.5f, 7.5f);
    EXPECT_EQ(text->text(), "3/7.5");
}

// The step is 2 (10 / 8 rounded up), so the target is reached in five ticks and the count ends
// after 0.625 s, sooner than the 1 s asked for.
TEST_F(FillBarTest, ARiseStepsEveryEighthOfASecondAndEndsOnTheTickAfter) {
    const Trace trace = Count(10, 10, 1);
    EXPECT_EQ(trace.ticks, (std::vector<float>{2, 4, 6, 8, 10}));
    EXPECT_DOUBLE_EQ(trace.endedAfter, 5 * 0.125);
    EXPECT_EQ(text->text(), "10/10");
}

TEST_F(FillBarTest, AFallStepsDownByOne) {
    bar->SetFillValue(10, 10);
    const Trace trace = Count(3, 10, 1);
    EXPECT_EQ(trace.ticks, (std::vector<float>{9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(text->text(), "3/10");
}

// The start is the slider value cut to a whole number, so 6.9 to 6 is no distance: the action runs
// inside the call and the slider is not pulled down to 6.
TEST_F(FillBarTest, ACountToTheCurrentValueEndsOnItsFirstTick) {
    bar->SetFillValue(6.9f, 10);  // counts from 6
    int ended = 0;
    bar->StartFillValue(text, 6, 10, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(slider->value(), 6.9f);
}

TEST_F(FillBarTest, ACountWithNoTimeLandsAndEndsAtOnce) {
    // NaN is in the list because it compares false with everything, so it can slip past a plain
    // test for zero or less.
    for (const float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(duration);
        bar->SetFillValue(2, 10);
        int ended = 0;
        bar->StartFillValue(text, 9, 10, [&] { ++ended; }, duration);
        EXPECT_EQ(ended, 1);
        EXPECT_FLOAT_EQ(slider->value(), 9);
        EXPECT_EQ(text->text(), "9/10");
        for (int frame = 0; frame < 32; ++frame) Engine::Step(kFrame);  // nothing is left counting
        EXPECT_EQ(ended, 1);
        EXPECT_FLOAT_EQ(slider->value(), 9);
    }
}

TEST_F(BarsTest, ASmoothFillRisesAtItsSpeedAndNeverAnimatesDown) {
    GameObject* go = UiObject("Smooth Bar");
    auto* rect = static_cast<Engine::RectTransform*>(go->transform());
    auto* bar = go->AddComponent<Orvyn::UI::UIPerfectFillSmooth>();
    bar->minusOne = 0;
    bar->InstantFill(0.2f);
    EXPECT_NEAR(rect->offsetMax().x, 0.2f, 1e-5);

    double doneAfter = -1;
    const double t0 = Engine::Time::timeAsDouble();
    bar->Fill(0.7f, 1, [&] { doneAfter = Engine::Time::timeAsDouble() - t0; });
    // Seven frames plus the step taken in the call are 8 / 32 = 0.25 s, so the edge goes from 0.2
    // to 0.45.
    Engine::StepFrames(7, kFrame);  // a quarter of a second, with the first frame's step
    EXPECT_NEAR(rect->offsetMax().x, 0.45f, 1e-5);
    Engine::StepFrames(20, kFrame);
    EXPECT_NEAR(doneAfter, 0.5, 1e-9);  // half a bar width at one width per second
    EXPECT_NEAR(rect->offsetMax().x, 0.7f, 1e-5);

    int calls = 0;
    bar->Fill(0.3f, 1, [&] { ++calls; });  // down: at once
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(rect->offsetMax().x, 0.3f, 1e-5);
    // A NaN share changes neither edge nor stored fill, yet the action still runs, so a caller
    // waiting on it is not left hanging.
    bar->Fill(std::numeric_limits<float>::quiet_NaN(), 1, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(rect->offsetMax().x, 0.3f, 1e-5);
    EXPECT_FLOAT_EQ(bar->fill, 0.3f);
    bar->gameObject()->SetActive(false);
    bar->Fill(0.9f, 1, [&] { ++calls; });  // inactive: jumps
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(rect->offsetMax().x, 0.9f, 1e-5);
    bar->ResetFillBar();
    EXPECT_NEAR(rect->offsetMax().x, 0.0f, 1e-5);
}
