// The way from the board to the first paid task in the shipped game, by taps on what is drawn:
// a serve on level 3 starts the chain; the hand on the board bar's to-do button takes the player
// to the map, the hand on the map's tasks button opens the to-do list, and the hand on the first
// task's pay button pays for it, which plays the task's conversation and places its decor. Each
// tutorial is saved as done; the list's own tutorial does not come again.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "meta/tasks/task_manager.h"
#include "meta/tasks/views/task_view.h"
#include "meta/tasks/views/todo_task_popup.h"
#include "support/shipped_game/conversation_walk.h"
#include "support/shipped_game/level_loop.h"
#include "support/shipped_game/tutorial_walk.h"

using namespace LevelLoop;
using Orvyn::CoreGame::TutorialManager;
using Orvyn::MetaGame::TaskSystem::TaskManager;
using Orvyn::MetaGame::TaskSystem::TodoTaskPopup;
using TutorialType = Orvyn::CoreGame::Tutorials::TutorialType;
using Orvyn::CoreGame::TutorialTypeName;

namespace {

class MetaTutorialsWalkTest : public LevelLoopTest {
protected:
    TutorialManager* Tutorials() const { return game->FindOne<TutorialManager>(); }
    bool ListShown() const {
        auto* list = game->FindOne<TodoTaskPopup>();
        return list && list->gameObject()->activeInHierarchy();
    }
    Engine::GameObject* FirstPayButton() const {
        auto* list = game->FindOne<TodoTaskPopup>();
        if (!list) return nullptr;
        for (const auto& row : list->TaskViews())
            if (row && row->taskButton() && row->taskButton()->gameObject()->activeInHierarchy())
                return row->taskButton()->gameObject();
        return nullptr;
    }
    // The tutorial runs and its step shows over the target.
    void MeetOver(TutorialType type, Engine::GameObject* target, bool lifted = true) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(StepUntil([&] { return Tutorials()->IsTutorialRunning(type) && Drawn("HandImage"); }, 6.0))
            << TutorialTypeName(type) << " did not show";
        Seconds(0.5);
        EXPECT_TRUE(TutorialWalk::ShownOver(target, true, lifted)) << TutorialTypeName(type);
        TutorialWalk::Screenshot("meta_" + TutorialTypeName(type));
    }
    void SetLeaf(std::int32_t leaf) {
        auto* rewards = game->FindOne<Orvyn::Persistence::RewardDataManager>();
        rewards->SubtractRewardValue("Leaf", rewards->GetRewardValue("Leaf"), true);
        rewards->AddRewardValue("Leaf", leaf, true);
    }
};

}  // namespace

TEST_F(MetaTutorialsWalkTest, AServeOnLevelThreeLeadsFromTheBoardToTheFirstPaidTask) {
    metaTutorialsSeen = false;
    Engine::LogCapture log;
    SaveBoardAtLevel(3);
    BootOnTheBoard(Options());
    ASSERT_NO_FATAL_FAILURE(PutTheOrderedItemsOnTheBoard());
    // The player has earned a star on the way (the serve pays more): A1's first task costs one.
    SetLeaf(1);

    Engine::Ref<Orvyn::CoreGame::BaseOrderView> card;
    for (const auto& view : Strip()->GetOrderViews())
        if (view && view->completeButton && view->completeButton->gameObject()->activeInHierarchy()) card = view;
    ASSERT_TRUE(card) << "no card of level 3 is ready";
    Click(card->completeButton.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !card; }, 8.0)) << "the served card stayed";

    // The board bar's to-do button, which goes back to the map.
    auto* bar = game->FindOne<Orvyn::CoreGame::GameplayView>();
    ASSERT_NE(bar, nullptr);
    Engine::Transform* todo = bar->transform()->Find("TodoButton");
    ASSERT_NO_FATAL_FAILURE(MeetOver(TutorialType::ToDo, todo ? todo->gameObject() : nullptr));
    TutorialWalk::TapTarget(todo->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return game->IsInMeta() && Drawn("BottomBar"); }, 5.0)) << "the map did not open";
    EXPECT_TRUE(Tutorials()->IsTutorialCompleted(TutorialType::ToDo));

    // The map's tasks button, which opens the to-do list.
    auto* bottom = game->FindOne<Orvyn::CoreGame::BottomBarView>();
    ASSERT_NE(bottom, nullptr);
    Engine::Transform* tasks = bottom->transform()->Find("TasksButton");
    ASSERT_NO_FATAL_FAILURE(MeetOver(TutorialType::ClickOnToDoButtonInMeta, tasks ? tasks->gameObject() : nullptr));
    TutorialWalk::TapTarget(tasks->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return ListShown(); }, 3.0)) << "the to-do list did not open";

    // The first task's pay button, which pays for it.
    ASSERT_TRUE(StepUntil([&] { return FirstPayButton() != nullptr; }, 3.0));
    ASSERT_NO_FATAL_FAILURE(MeetOver(TutorialType::Area, FirstPayButton(), false));
    const long leaf = Purse("Leaf");
    TutorialWalk::TapTarget(FirstPayButton(), kDt);
    ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 6.0))
        << "the paid task did not start";
    EXPECT_EQ(ConversationWalk::ReadThrough(*game, kDt), "a1_t1_start");
    auto* taskManager = game->FindOne<TaskManager>();
    ASSERT_NE(taskManager, nullptr);
    ASSERT_TRUE(StepUntil([&] { return taskManager->CurrentTask() == nullptr; }, 10.0)) << "the decor never ended";
    Seconds(1);
    EXPECT_EQ(Purse("Leaf"), leaf - 1) << "A1's first task costs one star";
    EXPECT_FALSE(Tutorials()->IsAnyTutorialActive());
    for (const TutorialType type : {TutorialType::ToDo, TutorialType::ClickOnToDoButtonInMeta, TutorialType::Area})
        EXPECT_EQ(TutorialWalk::SavedState(type), 2) << TutorialTypeName(type);

    // The list opened again shows no tutorial.
    TapOn(tasks->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return ListShown(); }, 3.0));
    Seconds(1.5);
    EXPECT_FALSE(Drawn("HandImage"));
    for (const auto& entry : log.Entries())
        for (const char* type : {":ToDo", ":ClickOnToDoButtonInMeta", ":Area"})
            EXPECT_NE(entry.message, std::string("Tutorial not found for type ") + type);
}
