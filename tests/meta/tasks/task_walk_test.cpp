// The task manager in the shipped game: a returning player's start loads A1's tasks, the home
// screen's to-do dot follows what the "Leaf" balance pays for, A1's first task plays its
// conversation before its bench is placed and is paid, and its row's rewards and the Small
// chest at 33 % are paid through the gift box, the chest's collection pack opened card by card;
// the record reads back after each restart.

#include <gtest/gtest.h>

#include <string>

#include "gameflow/home/home_view.h"
#include "meta/areas/area_manager.h"
#include "meta/dialogue/dialog_system_handler.h"
#include "meta/tasks/task_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/collection_walk.h"
#include "support/shipped_game/conversation_walk.h"
#include "ui/gift_box/gift_box_animation.h"

using namespace BoardWalk;
using Orvyn::MetaGame::AreaManager;
using Orvyn::MetaGame::TaskSystem::TaskManager;
using Orvyn::Persistence::GameDataStorage;

namespace {

class TaskWalkTest : public BoardWalkTest {
protected:
    TaskManager* Tasks() const { return View<TaskManager>(); }
    static std::string Record() { return GameDataStorage::LoadData(TaskManager::kId).value_or("<none>"); }
    const Orvyn::TaskSystem::BaseTaskData& TaskOf(const std::string& id) const {
        return *Tasks()->CurrentTaskAreaData()->GetBaseTaskData(id);
    }
    void SetLeaf(std::int32_t leaf) {
        auto* rewards = View<Orvyn::Persistence::RewardDataManager>();
        rewards->SubtractRewardValue("Leaf", rewards->GetRewardValue("Leaf"), true);
        rewards->AddRewardValue("Leaf", leaf, true);
    }
    // The home screen shown again (back from the board), its dots refreshed.
    bool TodoDot() {
        auto* home = View<Orvyn::CoreGame::HomeView>();
        home->ShowView();
        Seconds(1);
        return home->_todoTaskNotificationDot->activeSelf();
    }
};

}  // namespace

TEST_F(TaskWalkTest, AOnesFirstTaskIsPaidPlacedAndRewardedAndItsRecordReadsBack) {
    ToTheMap();
    ASSERT_NE(Tasks(), nullptr);
    ASSERT_NE(Tasks()->CurrentTaskAreaData(), nullptr) << "the area manager handed in no tasks";
    EXPECT_EQ(Tasks()->CurrentTaskAreaData()->areaId.stringId, "A1");
    EXPECT_EQ(Record(), TaskManager::kDefaultData);

    // T1 costs 1 Leaf: the dot shows from a balance of 1.
    SetLeaf(0);
    EXPECT_FALSE(TodoDot());
    SetLeaf(1);
    EXPECT_TRUE(TodoDot());

    // Paid (the row's animation has shown the reduced balance), T1 plays its conversation,
    // then its bench is placed and the cost is taken.
    Tasks()->StartTask(TaskOf("T1"));
    Seconds(1);
    EXPECT_EQ(Purse("Leaf"), 1) << "paid before the bench";
    EXPECT_EQ(ConversationWalk::ReadThrough(*game, kDt), "a1_t1_start");
    ASSERT_TRUE(StepUntil([&] { return Tasks()->CurrentTask() == nullptr; }, 10.0)) << "the decor never ended";
    Seconds(2);
    EXPECT_EQ(Purse("Leaf"), 0);
    EXPECT_EQ(View<AreaManager>()->GetCurrentAreaCompleteTask(), (std::vector<std::string>{"T1"}));
    const std::string completed =
        R"({"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":2},{"taskId":"T2","taskState":3},)"
        R"({"taskId":"T3","taskState":3}],"completedTaskCount":1,"lastRewardClaimedPercentage":0})";
    EXPECT_EQ(Record(), completed);
    EXPECT_FALSE(TodoDot()) << "nothing is affordable with 0 Leaf";

    // After a restart the record is the same, and the episode goes on after T1's conversation.
    Restart();
    ToTheMap();
    EXPECT_EQ(Record(), completed);
    EXPECT_EQ(Tasks()->GetCurrentConversationIndex(), 1);
    EXPECT_EQ(View<Orvyn::MetaGame::DialogSystem::DialogSystemHandler>()->_currentDialogueNumber, 1);

    // The row leaves: its coins are paid, and the Small chest of 33 % opens in the gift box.
    const long coins = Purse("Coin"), energy = Purse("Energy");
    Tasks()->SetNextTask(TaskOf("T1"));
    Tasks()->DeleteTaskPlayerData(TaskOf("T1"));
    EXPECT_EQ(Purse("Coin"), coins + 50);
    auto* box = View<Orvyn::UI::GiftBoxAnimation>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(StepUntil([&] { return box->gameObject()->activeInHierarchy() && box->IsClaimInteractable(); }, 10.0))
        << "no gift box to claim";
    Click(box->_tapToClaimButton.get(), kDt);
    // Its collection pack opens card by card first.
    ASSERT_TRUE(StepUntil([&] { return Shown<Orvyn::Collections::PacketUnlockView>(); }, 10.0))
        << "the Small chest's pack did not open";
    Seconds(1);
    EXPECT_EQ(CollectionWalk::OpenThePackByTaps(*game, kDt), 3);
    ASSERT_TRUE(StepUntil([&] { return !box->gameObject()->activeInHierarchy(); }, 15.0)) << "the gift box stays";
    EXPECT_EQ(Purse("Coin"), coins + 50 + 40);
    EXPECT_EQ(Purse("Energy"), energy + 10);
    const std::string claimed =
        R"({"areaid":"A1","runningTasks":[{"taskId":"T2","taskState":3},{"taskId":"T3","taskState":3}],)"
        R"("completedTaskCount":1,"lastRewardClaimedPercentage":33})";
    EXPECT_EQ(Record(), claimed);

    Restart();
    ToTheMap();
    EXPECT_EQ(Record(), claimed);
    EXPECT_EQ(Purse("Coin"), coins + 90);
}
