#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/vertical_layout_group.h"
#include "task_views_fixture.h"

using namespace TaskViews;
using Orvyn::MetaGame::TaskSystem::TaskView;
using Orvyn::Persistence::CurrencyConstants;

namespace {

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// A row shows its task's term, cost and rewards; slots beyond the task's rewards stay hidden.
TEST_F(TaskViewsTest, ARowShowsTheTaskTextCostAndRewards) {
    BuildScene();
    InitRows({{1, TaskState::NOTCOMPLETED}});
    TaskView* row = Row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->taskDescriptionText->term(), "Task 2");
    EXPECT_EQ(row->currencyText->text(), "2");
    ASSERT_GE(row->rewardViewDatas.size(), 2u);
    EXPECT_TRUE(row->rewardViewDatas[0].rewardImage->gameObject()->activeSelf());
    EXPECT_EQ(row->rewardViewDatas[0].rewardText->text(), "x10");
    EXPECT_FALSE(row->rewardViewDatas[1].rewardImage->gameObject()->activeSelf());
    EXPECT_EQ(popup->_areaText->term(), "Area : 1");
}

// A balance equal to the cost pays and starts the task once the popup has hidden; one below
// opens the leaf shortage popup instead and sends its event. Either way the attempt is sent and
// the to-do tutorial is marked done.
TEST_F(TaskViewsTest, TheTapPaysAtTheCostAndOpensTheShortageBelowIt) {
    struct Case {
        std::int32_t leaf;
        bool starts;
    };
    for (const Case& c : {Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.leaf);
        Reset();
        BuildScene();
        InitRows({{2, TaskState::NOTCOMPLETED}});
        SetLeaf(c.leaf);
        popup->ShowView();
        Frames(2);
        flow->calls.clear();

        Row(0)->_taskButton->Press();
        Frames(5);
        EXPECT_EQ(Has(flow->calls, "StartTask T3"), c.starts);
        EXPECT_EQ(popup->IsActive(), !c.starts);
        EXPECT_EQ(leafPopup->shows, c.starts ? 0 : 1);
        EXPECT_EQ(Has(analytics->events, "NotEnoughStarPopup_Open T3"), !c.starts);
        EXPECT_TRUE(Has(analytics->events, "AreaTask_Attempt A1 T3"));
        EXPECT_TRUE(tutorials->todoCompleted);
        EXPECT_FALSE(popup->IsTaskAnimationRunning);
        if (Row(0)) {
            EXPECT_TRUE(Row(0)->_taskButton->IsInteractable());
        }
        // The cost is taken when the decor is confirmed, not here.
        EXPECT_EQ(rewards->GetRewardValue(CurrencyConstants::LEAF), c.leaf);
        EXPECT_FALSE(Has(flow->calls, "CompleteTask T3"));
    }
}

TEST_F(TaskViewsTest, ThePopupDoesNotHideWhileAPaymentFlightRuns) {
    BuildScene();
    popup->ShowView();
    popup->IsTaskAnimationRunning = true;
    popup->OnCloseClick();
    EXPECT_TRUE(popup->IsActive());
    popup->IsTaskAnimationRunning = false;
    popup->OnCloseClick();
    EXPECT_FALSE(popup->IsActive());
}

// Showing raises the top bar above the popup with every counter and no plus button and tells
// the task manager; hiding puts the bar back.
TEST_F(TaskViewsTest, ShowingAndHidingSetTheTopBarAndTellTheTaskManager) {
    BuildScene();
    popup->ShowView();
    EXPECT_EQ(topView->calls, (std::vector<std::string>{"Layer 26 clickable", "Buttons all", "Plus off", "Show"}));
    EXPECT_TRUE(Has(flow->calls, "OnOpenTodoTaskViewOpen"));
    topView->calls.clear();
    popup->HideWithoutFx();
    EXPECT_EQ(topView->calls, (std::vector<std::string>{"ResetLayer", "Buttons all", "Plus on"}));
    EXPECT_FALSE(popup->IsActive());
}

// A milestone's gift box puts the top bar back on its own layer when its rewards land, under the
// popup's backdrop; the popup, still shown, takes it back above itself. Hidden (the area's last
// chest hides it first), it leaves the bar alone.
TEST_F(TaskViewsTest, AChestLandingWhileThePopupShowsGivesTheTopBarBackToIt) {
    BuildScene();
    popup->ShowView();
    topView->calls = {"ResetLayer", "Plus on"};
    popup->SetGiftBoxSprite();
    EXPECT_EQ(topView->calls,
              (std::vector<std::string>{"ResetLayer", "Plus on", "Layer 26 clickable", "Buttons all", "Plus off"}));

    popup->HideView();
    topView->calls.clear();
    popup->SetGiftBoxSprite();
    EXPECT_TRUE(topView->calls.empty());
}

// A queued row becomes available each time it shows (saved), pops in, and the area tutorial
// starts while a task is affordable.
TEST_F(TaskViewsTest, AQueuedRowBecomesAvailableAndPopsInAtEveryShowing) {
    BuildScene();
    flow->enoughLeaf = true;
    popup->SetNewTask(*area->baseTaskDatas[1]);
    EXPECT_TRUE(flow->calls.empty());  // hidden: nothing yet
    popup->ShowView();
    EXPECT_TRUE(Has(flow->calls, "ChangeTaskState T2 0"));
    EXPECT_TRUE(Has(flow->calls, "SaveData"));
    EXPECT_TRUE(Has(tutorials->calls, "Active 7"));
    EXPECT_EQ(Row(0)->MovablePerent->localScale().x, 0.0f);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Row(0)->MovablePerent->localScale().x, 1.0f);

    popup->HideWithoutFx();
    flow->calls.clear();
    popup->ShowView();
    EXPECT_TRUE(Has(flow->calls, "ChangeTaskState T2 0"));
    EXPECT_EQ(Row(0)->MovablePerent->localScale().x, 0.0f);
}

// The second of three rows completes: it ticks and slides out, the rows from the second on move
// up one step, it shrinks, then the layout settles the third row where the second was; its
// follow-ups and its entry go to the task manager, which pays its rewards with the entry.
TEST_F(TaskViewsTest, RemovingTheSecondOfThreeRowsMovesTheRestUpAndTheLayoutSettles) {
    BuildScene();
    InitRows({{0, TaskState::NOTCOMPLETED}, {1, TaskState::NOTCOMPLETED}, {2, TaskState::NOTCOMPLETED}});
    popup->ShowView();
    Frames(3);
    TaskView* first = Row(0);
    TaskView* third = Row(2);
    const float y1 = first->transform()->localPosition().y;
    const float y2 = Row(1)->transform()->localPosition().y;
    const float y3 = third->transform()->localPosition().y;
    ASSERT_NEAR(y2 - y3, TaskView::kRowStep, 0.01f);

    popup->HideWithoutFx();
    popup->CompleteTask(*area->baseTaskDatas[1]);
    popup->ShowView();
    EXPECT_FALSE(Row(1)->_taskButton->gameObject()->activeSelf());
    EXPECT_FALSE(first->_taskButton->IsInteractable());

    // Up by one step while the removed row is still there.
    ASSERT_TRUE(
        StepUntil([&] { return std::abs(third->transform()->localPosition().y - (y3 + TaskView::kRowStep)) < 0.5f; }));
    EXPECT_EQ(popup->TaskViews().size(), 3u);
    EXPECT_EQ(Row(1)->_cg->alpha(), 0.0f);

    ASSERT_TRUE(StepUntil([&] { return popup->TaskViews().size() == 2; }));
    Frames(3);
    EXPECT_EQ(Row(1), third);
    EXPECT_NEAR(third->transform()->localPosition().y, y2, 0.5f);
    EXPECT_NEAR(first->transform()->localPosition().y, y1, 0.5f);
    EXPECT_TRUE(first->_taskButton->IsInteractable());
    const std::vector<std::string> tail(flow->calls.end() - 2, flow->calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"SetNextTask T2", "DeleteTaskPlayerData T2"}));
}

// A completed row hidden before its removal is over keeps its state and is removed at the next
// showing, once.
TEST_F(TaskViewsTest, ARemovalCutShortByAHideRunsAgainAtTheNextShowing) {
    BuildScene();
    InitRows({{0, TaskState::COMPLETED}});
    popup->ShowView();
    Seconds(0.7);
    popup->HideWithoutFx();
    EXPECT_FALSE(Has(flow->calls, "DeleteTaskPlayerData T1"));
    EXPECT_EQ(Row(0)->_cg->alpha(), 1.0f);
    popup->ShowView();
    ASSERT_TRUE(StepUntil([&] { return popup->TaskViews().empty(); }));
    EXPECT_EQ(std::count(flow->calls.begin(), flow->calls.end(), "DeleteTaskPlayerData T1"), 1);
}

// The progress bar's text and fill at its ends and between, and a milestone's marker at its
// share of the bar from the centre.
TEST_F(TaskViewsTest, TheProgressBarShowsThePercentageAndPlacesTheMarkers) {
    BuildScene();
    auto* bar = popup->taskProgressBar.get();
    struct Case {
        float percentage;
        const char* text;
        float fill;
    };
    for (const Case& c : {Case{0, "0%", 0}, Case{33, "33%", 0.33f}, Case{100, "100%", 1}}) {
        bar->SetProgressBar(c.percentage);
        EXPECT_EQ(bar->progressText->text(), c.text);
        EXPECT_NEAR(bar->_fillBar->fill, c.fill, 1e-5f);
    }

    const float width = bar->_progressTransform->rect().width;
    bar->PrepareGifts({{50, Orvyn::Persistence::GiftBoxType::Small, "meta/tasks/giftbox_open"},
                       {100, Orvyn::Persistence::GiftBoxType::Large, "meta/tasks/giftbox_open"}});
    EXPECT_FLOAT_EQ(bar->_giftboxes[0]->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(bar->_giftboxes[2]->transform()->localPosition().x, width * 0.5f);
    EXPECT_TRUE(bar->_giftboxes[0]->gameObject()->activeSelf());
    EXPECT_FALSE(bar->_giftboxes[1]->gameObject()->activeSelf());

    // The area's milestones are 30, 60 and 100: claimed up to 50, only the first shows its
    // claimed sprite; a reset puts every box back.
    flow->claimed = 50;
    popup->SetGiftBoxSprite();
    EXPECT_NE(bar->_giftboxes[0]->sprite(), bar->_giftboxDefaultImages[0].get());
    EXPECT_EQ(bar->_giftboxes[1]->sprite(), bar->_giftboxDefaultImages[1].get());
    popup->ResetGift();
    EXPECT_EQ(bar->_giftboxes[0]->sprite(), bar->_giftboxDefaultImages[0].get());
    EXPECT_FALSE(bar->_giftboxes[0]->gameObject()->activeSelf());
}
