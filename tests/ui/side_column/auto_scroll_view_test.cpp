/*
 * Checks a side column that raises its height cap on tall screens and scrolls by itself when its
 * content does not fit. Build() makes a scene with a 400-high view and content of a chosen height,
 * then runs one frame so that the column has settled its cap and its scrolling. Tests that depend
 * on the screen size set it before Build(). Seconds() then moves the clock through the waits,
 * sweeps and touches.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/side_column/auto_scroll_view.h"
#include "ui/sound/library_scene.h"

using Engine::GameObject;
using Engine::RectTransform;
using Orvyn::UI::AutoScrollView;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct AutoScrollViewTest : UiSceneTest {
    AutoScrollView* column = nullptr;
    Orvyn::UI::LayoutElementWithMaxValues* caps = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::Image* frame = nullptr;

    void TearDown() override {
        UiSceneTest::TearDown();
        // The screen size is global state, so it is restored for the next test.
        Engine::Screen::Reset();
    }

    // A 400-high column whose content is contentHeight high, hanging from its top.
    void Build(float contentHeight) {
        BuildScene([&] {
            auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
            auto* viewObject = GameObject::CreateWith<RectTransform>("Column", canvas->transform());
            auto* view = static_cast<RectTransform*>(viewObject->transform());
            view->SetSizeDelta({200, 400});
            viewObject->AddComponent<Engine::Image>();
            auto* content = static_cast<RectTransform*>(
                GameObject::CreateWith<RectTransform>("Content", view)->transform());
            content->SetPivot({0.5f, 1.0f});
            content->SetRectValues({0, 1}, {1, 1}, {0, 0}, {0, contentHeight});
            scroll = viewObject->AddComponent<Engine::ScrollRect>();
            scroll->SetContent(content);
            scroll->SetHorizontal(false);
            frame = GameObject::CreateWith<RectTransform>("Frame", view)->AddComponent<Engine::Image>();
            caps = viewObject->AddComponent<Orvyn::UI::LayoutElementWithMaxValues>();
            // The cap before any screen correction: the tall-screen test expects 1000 + 420 =
            // 1420.
            caps->maxHeight = 1000;
            column = viewObject->AddComponent<AutoScrollView>();
            column->scrollRect = scroll;
            column->layoutElementWithMaxValues = caps;
            column->scrollViewImageList = {Engine::Ref<Engine::Image>(frame)};
        });
        Engine::Step(kFrame);
    }
    static void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a quotient that falls just under a whole
        // number does not lose one: 0.3 s is 18 frames.
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) Engine::Step(kFrame);
    }
};

}  // namespace

TEST_F(AutoScrollViewTest, TheColumnGrowsOnTallScreensOnly) {
    struct Case {
        int width, height;
        float difference;
    };
    // Heights are scaled to a width of 1080 and compared with 1920, never going below 0. So
    // 720x1600 counts as 2400 and gives 480, while 1080x1800 gives 0 and not -120.
    for (const Case c : {Case{1080, 2340, 420}, Case{1080, 1920, 0}, Case{1080, 1800, 0}, Case{720, 1600, 480}}) {
        Engine::Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(AutoScrollView::GetHeightDifference(), c.difference, 1e-3f) << c.width << "x" << c.height;
    }
}

TEST_F(AutoScrollViewTest, MaximumHeightOnATallScreenAndUnderMergeManiaNeverDrifts) {
    Engine::Screen::SetSize(1080, 2340);
    Build(300);
    EXPECT_FLOAT_EQ(column->scrollableMaxHeight(), 1420);
    EXPECT_FLOAT_EQ(caps->maxHeight, 1420);
    // A second round would show a change that builds on the previous cap instead of on a fixed
    // base: 1240 and 1420 must come back unchanged.
    for (int round = 0; round < 2; ++round) {
        column->OnMergeManiaStateChanged(true);
        EXPECT_FLOAT_EQ(caps->maxHeight, 1240);
        column->OnMergeManiaStateChanged(false);
        EXPECT_FLOAT_EQ(caps->maxHeight, 1420);
    }
}

TEST_F(AutoScrollViewTest, MaximumHeightOnAShortScreenIsKept) {
    Engine::Screen::SetSize(1080, 1920);
    Build(300);
    EXPECT_FLOAT_EQ(caps->maxHeight, 1000);
}

TEST_F(AutoScrollViewTest, ContentThatFitsNeverMovesAndHidesItsFrame) {
    Build(300);
    column->CheckScrollable();
    Seconds(0.3);
    EXPECT_FALSE(frame->enabled());
    EXPECT_FALSE(column->isMoving());
}

TEST_F(AutoScrollViewTest, SweepsDownPausesAtTouchAndResumesThreeSecondsAfterRelease) {
    Build(700);  // 300 higher than the view
    ASSERT_TRUE(column->isMoving());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    // The first 2 s are the wait before the sweep. The remaining 30 frames at about 0.011 each
    // bring the position from 1 to about 0.67.
    Seconds(2.0 + 0.5);
    const float mid = scroll->verticalNormalizedPosition();
    EXPECT_GT(mid, 0.55f);
    EXPECT_LT(mid, 0.75f);  // about 0.011 a frame for half a second

    column->OnUserStartInteraction();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), mid);
    column->OnUserEndInteraction();
    Seconds(2.0);
    column->OnUserStartInteraction();  // a second touch cancels the pending resume
    column->OnUserEndInteraction();
    // The first release's resume would fall 1 s into this stretch, while the second release's is
    // due after 3 s. Position alone cannot tell them apart, as a resumed routine first waits 2 s,
    // so isWaitingToResume() is checked as well.
    Seconds(2.5);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), mid);
    EXPECT_TRUE(column->isWaitingToResume());
    // The resume is due after 0.5 s and its wait ends at 2.5 s, which leaves about 0.7 s of
    // movement, too short to reach the bottom and turn round.
    Seconds(1.0 + 2.0 + 0.2);  // the resume, then the routine's first wait
    EXPECT_LT(scroll->verticalNormalizedPosition(), mid);
    EXPECT_TRUE(column->scrollingDown());
}
