// The to-do popup in the shipped game: the home screen's tasks button, tapped where it is drawn,
// opens it over the map with the area's open rows, their costs beside the "Leaf" icon and their rewards; a row's button with too
// few leaves opens the leaf shortage popup above it.

#include <gtest/gtest.h>


#include "engine/render/render_system.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/not_enough_leaf_popup.h"
#include "meta/tasks/views/todo_task_popup.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/drawn.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::MetaGame::TaskSystem::TodoTaskPopup;

namespace {

class TodoWalkTest : public BoardWalkTest {};

}  // namespace

TEST_F(TodoWalkTest, TheTasksButtonOpensTheToDoPopupWithTheAreasRows) {
    ToTheMap();
    auto* popup = View<TodoTaskPopup>();
    ASSERT_NE(popup, nullptr);

    auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
    ASSERT_NE(rewards, nullptr);
    const std::int32_t leaf = rewards->GetRewardValue(Orvyn::Persistence::CurrencyConstants::LEAF);
    if (leaf > 0) rewards->SubtractRewardValue(Orvyn::Persistence::CurrencyConstants::LEAF, leaf, true);

    Engine::Button* tasks = ButtonUnder(game->FindOne<Orvyn::CoreGame::BottomBarView>(), "TasksButton");
    ASSERT_NE(tasks, nullptr);
    Click(tasks, kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<TodoTaskPopup>(); }, 3.0)) << "the tasks button did not open the popup";
    Seconds(1);
    // A fresh player's A1 has its first task open.
    ASSERT_EQ(popup->TaskViews().size(), 1u);
    for (const char* part : {"LeafIcon", "CostText", "TaskImage", "Description", "ProgressText", "TaskButton"})
        EXPECT_TRUE(Drawn(part)) << part << " is not drawn";
    EXPECT_EQ(popup->TaskViews()[0]->currencyText->text(), "1");
    EXPECT_EQ(popup->TaskViews()[0]->taskDescriptionText->text(), "Set up a garden bench");
    EXPECT_EQ(popup->TaskViews()[0]->rewardViewDatas[0].rewardText->text(), "x50");
    EXPECT_EQ(popup->taskProgressBar->progressText->text(), "0%");
    // The to-do popup with its row, kept for a look by eye.
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "todo_popup.png"));

    // No leaf: the first row's button opens the shortage popup, over the to-do popup.
    Click(popup->TaskViews()[0]->_taskButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::CoreGame::NotEnoughLeafPopup>(); }, 3.0));
    EXPECT_TRUE(Shown<TodoTaskPopup>());
    Seconds(1);
    // The shortage popup takes the presses on the to-do popup's buttons.
    Engine::GameObject* close = ButtonUnder(popup, "CloseButton")->gameObject();
    const Hit hit = HitAt(*TapPointOf(close));
    EXPECT_NE(hit.clickHandler, close) << "the to-do popup's close button is above the shortage popup";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "todo_leaf_shortage.png"));

    View<Orvyn::CoreGame::NotEnoughLeafPopup>()->OnCloseClicked();
    Seconds(1);

    // With a leaf the payment flies to the row: the popup stays until the flight is over, then
    // hides and the task starts, which hands the map to the task's conversation and decor.
    rewards->AddRewardValue(Orvyn::Persistence::CurrencyConstants::LEAF, 1, true);
    Click(popup->TaskViews()[0]->_taskButton.get(), kDt);
    EXPECT_TRUE(popup->IsTaskAnimationRunning);
    popup->OnCloseClick();
    EXPECT_TRUE(Shown<TodoTaskPopup>()) << "the popup hid during the payment flight";
    ASSERT_TRUE(StepUntil([&] { return !Shown<TodoTaskPopup>(); }, 3.0)) << "the popup did not hide after the flight";
    EXPECT_FALSE(popup->IsTaskAnimationRunning);
    ASSERT_TRUE(StepUntil([&] { return !tasks->gameObject()->activeInHierarchy(); }, 3.0))
        << "the task did not take the map: the home screen's buttons still show";
}
