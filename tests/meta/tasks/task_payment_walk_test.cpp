// An area task in the shipped game, paid when the player confirms its decor, through the one
// entry point: the tap on its row checks the balance and flies the cost, the counter showing
// the balance less the cost while the store and the records stay as they were; the decor's
// confirmation takes the cost and writes the task record, then the area record; a part of the
// game that subscribes from outside hears the task once; a tap without enough "Leaf" pays and
// saves nothing; a game ended before the confirmation finds the task open and the Leaf
// unspent; and one ended between the task record and the area record finds the paid decor
// placed at its next start, paid once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "gameflow/home/leaf_view.h"
#include "playthrough_walk.h"
#include "support/screenshot_folder.h"

using namespace PlaythroughWalk;
using Orvyn::MetaGame::TaskSystem::ITaskFlow;
using Orvyn::MetaGame::TaskSystem::TaskCompletedEvent;

namespace {

constexpr const char* kT1Paid =
    R"({"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":2},{"taskId":"T2","taskState":3},)"
    R"({"taskId":"T3","taskState":3}],"completedTaskCount":1,"lastRewardClaimedPercentage":0})";

// A part of the game that arrives later: it only subscribes.
class TaskListener : public Orvyn::KestrunFramework::CustomBehaviour {
public:
    std::vector<std::string> heard;
    void Listen() {
        auto* tasks = FindOne<ITaskFlow>();
        ASSERT_NE(tasks, nullptr);
        tasks->onTaskCompleted.Add(this, [this](const TaskCompletedEvent& done) {
            heard.push_back((done.task ? done.task->TaskId() : "<none>") + " in " + done.areaId);
        });
    }
};

// Without the cloud account of the playthroughs: a record written between two processes is the
// one the next start reads.
class TaskPaymentWalkTest : public PlaythroughWalkTest {
protected:
    void SetUp() override { BoardWalkTest::SetUp(); }

    static std::string Store() { return GameDataStorage::LoadData("RewardDataManager").value_or("<none>"); }
    TaskListener* Listener() {
        auto* listener = Tasks()->gameObject()->AddComponent<TaskListener>();
        listener->Listen();
        return listener;
    }
    // The row's button, tapped where it is drawn, and the frame that follows (the saves of the
    // frame are built at its end) written to the disk.
    void TapTheRow(const std::string& taskId) {
        ASSERT_NE(RowOf(taskId), nullptr) << taskId << " has no row";
        Click(RowOf(taskId)->_taskButton.get(), kDt);
        GameDataStorage::Flush();
    }
};

}  // namespace

TEST_F(TaskPaymentWalkTest, TheTapFliesTheCostAndTheDecorsConfirmationPaysAndSavesBothRecords) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    TaskListener* listener = Listener();
    SetLeaf(0);
    const std::string tasks = TaskRecord(), areas = AreaRecord(), store = Store();

    // Short: the shortage popup, and nothing paid, saved or heard.
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(TheShortageRoad("T1"));
    GameDataStorage::Flush();
    EXPECT_EQ(TaskRecord(), tasks);
    EXPECT_EQ(AreaRecord(), areas);
    EXPECT_EQ(Store(), store);
    EXPECT_TRUE(listener->heard.empty());

    // One leaf: the tap flies it, the counter showing 0 at once; nothing is paid or saved yet.
    SetLeaf(1);
    const std::string withLeaf = Store();
    ASSERT_NO_FATAL_FAILURE(TapTheRow("T1"));
    EXPECT_TRUE(Todo()->IsTaskAnimationRunning) << "the flight is not on its way";
    Engine::Text* counter = View<Orvyn::CoreGame::LeafView>()->_amountText.get();
    ASSERT_TRUE(StepUntil([&] { return counter->text() == "0"; }, 1.0)) << "the counter shows " << counter->text();
    Seconds(0.3);
    EXPECT_EQ(counter->text(), "0");
    // The leaf on its way to the row, kept for a look by eye.
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("meta") / "task_payment_flight.png"));
    GameDataStorage::Flush();
    EXPECT_EQ(Purse("Leaf"), 1);
    EXPECT_EQ(Store(), withLeaf);
    EXPECT_EQ(TaskRecord(), tasks);
    EXPECT_EQ(AreaRecord(), areas);
    EXPECT_TRUE(listener->heard.empty());

    // The conversation before the bench pays nothing either.
    ASSERT_TRUE(StepUntil([&] { return Tasks()->CurrentTask() != nullptr; }, 5.0)) << "no task started";
    ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 5.0));
    GameDataStorage::Flush();
    EXPECT_EQ(Purse("Leaf"), 1);
    EXPECT_EQ(TaskRecord(), tasks);
    EXPECT_TRUE(listener->heard.empty());

    // The bench, placed as soon as the conversation ends, is its confirmation: paid, recorded
    // and heard once.
    EXPECT_EQ(ReadTheConversation(), "a1_t1_start");
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    GameDataStorage::Flush();
    EXPECT_TRUE(Areas()->CurrentArea()->ItemOf("T1")->IsItemDecore()) << "the bench is not placed";
    EXPECT_EQ(Purse("Leaf"), 0);
    EXPECT_EQ(TaskRecord(), kT1Paid);
    const std::string decorated = AreaRecord();
    EXPECT_NE(decorated.find(R"("completedTaskIds":["T1"])"), std::string::npos) << decorated;
    EXPECT_NE(Store(), withLeaf) << "the store's file does not have the payment";
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"T1 in A1"}));
    const std::string paidStore = Store();

    // Read back by the next process.
    Restart();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    EXPECT_EQ(Tasks()->GetSaveData(), kT1Paid);
    EXPECT_EQ(Areas()->GetSaveData(), decorated);
    EXPECT_EQ(Purse("Leaf"), 0);
    EXPECT_TRUE(Areas()->CurrentArea()->ItemOf("T1")->IsItemDecore());
    EXPECT_EQ(Store(), paidStore);
}

TEST_F(TaskPaymentWalkTest, AGameEndedBeforeTheDecorsConfirmationFindsTheTaskOpenAndTheLeafUnspent) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    SetLeaf(1);
    const std::string tasks = TaskRecord(), areas = AreaRecord(), store = Store();
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(TapTheRow("T1"));
    // Ended during the conversation before the bench.
    ASSERT_TRUE(StepUntil([&] { return ConversationWalk::ShownConversation(*game) != nullptr; }, 5.0))
        << "no conversation";
    Restart();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    EXPECT_EQ(Purse("Leaf"), 1);
    EXPECT_EQ(Store(), store);
    EXPECT_EQ(TaskRecord(), tasks);
    EXPECT_EQ(AreaRecord(), areas);
    EXPECT_FALSE(Areas()->CurrentArea()->ItemOf("T1")->IsItemDecore());
    // Its conversation is not counted as played: the task plays it again.
    EXPECT_EQ(Tasks()->GetCurrentConversationIndex(), 0);
}

TEST_F(TaskPaymentWalkTest, AGameEndedBetweenTheTaskRecordAndTheAreaRecordFindsThePaidBenchPlaced) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    SetLeaf(1);
    GameDataStorage::Flush();
    const std::string areasBefore = AreaRecord();
    ASSERT_NO_FATAL_FAILURE(OpenTheTodoPopup());
    ASSERT_NO_FATAL_FAILURE(TapTheRow("T1"));
    EXPECT_EQ(ReadTheConversation(), "a1_t1_start");
    ASSERT_NO_FATAL_FAILURE(TheTaskEnds());
    GameDataStorage::Flush();
    ASSERT_EQ(TaskRecord(), kT1Paid);

    // Ended after the task record's write, before the area record's.
    Restart(Options(), [&] { ASSERT_TRUE(GameDataStorage::SaveData(AreaManager::kDataId, areasBefore)); });
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    EXPECT_TRUE(Areas()->CurrentArea()->ItemOf("T1")->IsItemDecore()) << "the paid bench is not placed";
    EXPECT_NE(AreaRecord().find(R"("completedTaskIds":["T1"])"), std::string::npos) << AreaRecord();
    EXPECT_EQ(Purse("Leaf"), 0);
    EXPECT_EQ(TaskRecord(), kT1Paid);

    // Its row leaves at the next opening and pays its coins once, as after a placing.
    const long coins = Purse("Coin");
    ASSERT_NO_FATAL_FAILURE(TheRowLeaves("T1"));
    EXPECT_EQ(Purse("Coin"), coins + 50);
}
