/*
 * Drives one progress toast on a bar under a canvas and checks its texts, visibility and sideways
 * position as engine time passes. SetUp builds a fresh bar and toast for each test; a test then
 * sends messages with a progress and a total, and Run steps the engine between checks. One group
 * of tests covers the timing: slide in, wait, slide out, and what a further message does in each
 * phase. The last test looks at the drawn text instead and lays it out with the font's own widths.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/text_layout.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/daily_tasks/daily_task_prefabs.h"
#include "foundation/component/framework_state.h"
#include "support/drawn.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::TaskFeedbackToastMessage;
using Orvyn::Feature::DailyTask::DailyTaskPrefabs;

// A fixed step makes the elapsed time depend on the number of frames, not on the speed of the
// machine.
constexpr double kFrame = 1.0 / 60.0;

class TaskFeedbackToastTest : public EngineTest {
protected:
    TaskFeedbackToastMessage* toast = nullptr;
    Engine::GameObject* bar = nullptr;

    // The framework state is cleared before the toast is built, so nothing left from an earlier
    // test can meet it. The construction scope lives to the end of SetUp, so canvas, bar and toast
    // are all built inside it.
    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::ConstructionScope scope;
        auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        bar = Engine::GameObject::CreateWith<Engine::RectTransform>("Bar", canvas->transform());
        toast = DailyTaskPrefabs::BuildProgressToast(bar->transform(), 24.0f);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    static void Run(double seconds) {
        // Whole frames are stepped until the time is reached, so a run may overshoot by about a
        // frame. Checks near a phase's end need that much margin.
        for (double t = 0; t < seconds; t += kFrame) Engine::Step(kFrame);
    }
    // Reads the toast's own flag, not the hierarchy's, so a toast that is switched on under an
    // inactive bar would still count as visible.
    bool Visible() const { return toast->gameObject()->activeSelf(); }
    std::string Progress() const { return toast->progressText->text(); }
    bool FullShown() const { return toast->fullText->gameObject()->activeSelf(); }
    float X() const { return toast->transform()->localPosition().x; }
};

TEST_F(TaskFeedbackToastTest, SlidesInOnceRefreshesAndHidesASecondAfterTheLastMessage) {
    ASSERT_FALSE(Visible());
    toast->ShowMessage({}, 3, 10);
    ASSERT_TRUE(Visible());
    EXPECT_EQ(Progress(), "3/10");
    EXPECT_FALSE(FullShown());
    Run(0.2);
    EXPECT_GT(X(), toast->StartPos().x);
    EXPECT_LT(X(), toast->EndPos().x) << "halfway through the slide-in";
    toast->ShowMessage({}, 4, 10);
    EXPECT_EQ(Progress(), "4/10");
    Run(0.3);
    EXPECT_FLOAT_EQ(X(), toast->EndPos().x);
    // The second message restarted the wait: a second, then a fifth of a second to slide out.
    Run(0.9);
    // This is 1.4 seconds after the first message and 1.2 after the second. A wait counted from
    // the first would have ended with its slide-out at 1.2, so being visible here proves the
    // restart.
    EXPECT_TRUE(Visible());
    Run(0.4);
    EXPECT_FALSE(Visible());
    EXPECT_FLOAT_EQ(X(), toast->EndPos().x) << "hidden at its shown place, for the next slide-in";
    EXPECT_LT(toast->StartPos().x, toast->EndPos().x) << "it hides to the left, by its width";
}

TEST_F(TaskFeedbackToastTest, AnotherTasksMessageIsDroppedWhileOneShows) {
    toast->ShowMessage({}, 3, 10);
    // The first argument is the same in both calls, so only the numbers mark this as another task:
    // 1 of 2 against the 3 of 10 on show.
    toast->ShowMessage({}, 1, 2);
    EXPECT_EQ(Progress(), "3/10");
    Run(1.5);
    ASSERT_FALSE(Visible());
    toast->ShowMessage({}, 2, 2);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(FullShown()) << "the total reached shows the full text";
    // The full text replaces the progress text; the two are not shown together.
    EXPECT_FALSE(toast->progressText->gameObject()->activeSelf());
}

TEST_F(TaskFeedbackToastTest, AMessageDuringTheSlideOutUpdatesTheTextAndTheToastStillHides) {
    toast->ShowMessage({}, 3, 10);
    Run(1.05);  // into the slide-out
    ASSERT_TRUE(Visible());
    // Had this message restarted the wait, the toast would still be up 0.3 seconds later; it is
    // gone 1.35 seconds after the first one.
    toast->ShowMessage({}, 4, 10);
    EXPECT_EQ(Progress(), "4/10");
    Run(0.3);
    EXPECT_FALSE(Visible());
}

// The progress of a task counted while the board bar is hidden (a step of a board
// transition) shows nothing and leaves the toast free for the next message.
TEST_F(TaskFeedbackToastTest, AMessageUnderAHiddenBarLeavesTheToastHiddenAndFree) {
    bar->SetActive(false);
    toast->ShowMessage({}, 3, 10);
    EXPECT_FALSE(Visible());
    bar->SetActive(true);
    // The numbers differ from the message sent under the hidden bar on purpose: if the toast had
    // kept 3 of 10 as its current task, this one would be dropped as another's.
    toast->ShowMessage({}, 1, 2);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Progress(), "1/2");
    Run(1.5);
    EXPECT_FALSE(Visible());
}

}  // namespace

// The full text reads "Complete!" on one line, drawn with the font's real widths: the word is
// never broken between its letters ("Complet" / "e!").
TEST_F(TaskFeedbackToastTest, TheFullTextReadsWholeOnOneLine) {
    toast->ShowMessage({}, 10, 10);
    ASSERT_TRUE(FullShown());
    const Engine::DrawList list = Engine::DrawListBuilder::Build();
    const int index = list.IndexOf("FullText");
    ASSERT_GE(index, 0) << "the full text is not drawn";
    const Engine::DrawCommand& full = list.commands[static_cast<size_t>(index)];
    EXPECT_EQ(full.text, "Complete!");
    EXPECT_TRUE(TestDrawn::ShownWhole(full));
    // Lays out the same runs, box and font that the draw command carries, so the line breaks found
    // are those of the drawn text.
    const auto segments = Engine::TextLayout::Layout(full.runs, Engine::TextLayout::BoxOf(full),
                                                     Engine::TextLayout::FontMeasure(full.font));
    // Without segments the loop below would check nothing and pass.
    ASSERT_FALSE(segments.empty());
    // Segments on one line share a baseline, so a differing one means the text was broken.
    for (const Engine::TextSegment& segment : segments)
        EXPECT_EQ(segment.baseline, segments.front().baseline) << "\"" << segment.text << "\" is on a line of its own";
}
