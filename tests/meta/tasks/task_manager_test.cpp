// The task manager over an area of three tasks (T1 unlocking T2 and T3): its record and save
// contract, the road of a task from payment to the row's removal, the chests at the milestones,
// the end of the area, affordability, and the repairs of a record that does not fit the area.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "meta/dialogue/dialog_system_handler.h"
#include "meta/downloads/area_asset_state_handler.h"
#include "task_scene.h"

using namespace TaskScene;

namespace {

using TaskManagerTest = TaskSceneTest;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Another part of the game that hears the tasks from outside.
class Listener : public CustomBehaviour {};

// The warnings of one component, by the prefix of its lines.
std::size_t Warnings(const Engine::LogCapture& log, const std::string& prefix) {
    std::size_t count = 0;
    for (const auto& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Warning && entry.message.rfind(prefix, 0) == 0) ++count;
    return count;
}

}  // namespace

// A fresh save is the default record, written in the record's four keys; a later text replaces
// it whole; an unreadable save starts over, an unreadable cloud copy changes nothing.
TEST_F(TaskManagerTest, TheRecordLoadsFromTheDefaultOrReplacesItWhole) {
    Start(ThreeTasks("A1"));
    EXPECT_EQ(Saved(TaskManager::kId),
              R"({"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":0}],"completedTaskCount":0,)"
              R"("lastRewardClaimedPercentage":0})");
    EXPECT_EQ(tasks->GetCloudSyncData(), tasks->GetSaveData());

    const std::string later = R"({"areaid":"A1","runningTasks":[{"taskId":"T3","taskState":3}],"completedTaskCount":2,)"
                              R"("lastRewardClaimedPercentage":66})";
    EXPECT_TRUE(tasks->SetSaveData(later));
    EXPECT_EQ(tasks->GetSaveData(), later);

    EXPECT_FALSE(tasks->SetCloudSyncData("{broken"));
    EXPECT_EQ(tasks->GetSaveData(), later);
    tasks->SetLegacyNotSyncData("{}");
    EXPECT_EQ(tasks->GetSaveData(), later);

    EXPECT_FALSE(tasks->SetSaveData("[1, 2]"));
    EXPECT_EQ(Entries(), "T1:0");
    EXPECT_EQ(tasks->PlayerData().completedTaskCount, 0);
}

// Three tasks give 33, 66 and 100 %; the chests at 30, 60 and 100 are each paid when the row
// of the task that reaches it leaves, and the last completes the area and opens its popup.
TEST_F(TaskManagerTest, ThreeTasksPayTheirChestsInTurnAndTheLastCompletesTheArea) {
    Start(ThreeTasks("A1"));
    EXPECT_EQ(journal.back(), "todo.init A1 1");
    journal.clear();

    Perform("T1");
    EXPECT_EQ(Balance("Leaf"), 9);
    EXPECT_EQ(tasks->GetCompletedTaskPercentage(), 33);
    // The follow-ups wait in order behind the completed task until its row leaves.
    EXPECT_EQ(Entries(), "T1:2 T2:3 T3:3");
    EXPECT_EQ(journal, (std::vector<std::string>{"area.start T1", "todo.complete T1", "area.record T1"}));
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"Complete A1 T1"}));
    EXPECT_EQ(Balance("Coin"), 0) << "the rewards wait for the row";
    EXPECT_EQ(tasks->GetTaskViewDatas().size(), 1u) << "queued entries show no row";

    RowLeaves("T1");
    EXPECT_EQ(Entries(), "T2:3 T3:3");
    EXPECT_TRUE(Has(journal, "todo.new T2"));
    EXPECT_LT(std::find(journal.begin(), journal.end(), "todo.new T2"),
              std::find(journal.begin(), journal.end(), "todo.new T3"));
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Balance("Gem"), 1) << "the Small chest at 30 %";
    EXPECT_EQ(tasks->LastRewardClaimedPercentage(), 33);
    EXPECT_TRUE(todo->buttonsOn);

    // The rows turning visible make their entries available.
    tasks->ChangeTaskState("T2", TaskState::NOTCOMPLETED);
    tasks->ChangeTaskState("T3", TaskState::NOTCOMPLETED);
    Perform("T3");
    RowLeaves("T3");
    EXPECT_EQ(tasks->GetCompletedTaskPercentage(), 66);
    EXPECT_EQ(Balance("Gem"), 3) << "the Medium chest at 60 %";
    EXPECT_FALSE(areas->completed);

    journal.clear();
    Perform("T2");
    EXPECT_TRUE(Has(journal, "todo.show")) << "the last task opens the to-do list again";
    RowLeaves("T2");
    EXPECT_EQ(tasks->GetCompletedTaskPercentage(), 100);
    EXPECT_EQ(Balance("Gem"), 6) << "the Large chest at 100 %";
    EXPECT_EQ(Balance("Leaf"), 4);
    EXPECT_EQ(Balance("Coin"), 60);
    EXPECT_TRUE(areas->completed);
    const auto shown = std::find(journal.begin(), journal.end(), "completion.show A1");
    ASSERT_NE(shown, journal.end());
    EXPECT_NE(std::find(shown, journal.end(), "offers.areaComplete"), journal.end())
        << "the in-app offers did not hear of the area after the popup";
    EXPECT_EQ(analytics->sent.back(), "Milestone A1 Large");

    // Reopened after the final chest, the list gives way to the unlock view.
    journal.clear();
    tasks->OnOpenTodoTaskViewOpen();
    EXPECT_EQ(journal, (std::vector<std::string>{"todo.hideNow", "unlock.show"}));
}

// With milestones at 20 and 30, the first completion (33 %) pays only the 20 one and claims 33,
// so the chest at 30 is passed over for good.
TEST_F(TaskManagerTest, ACompletionPastTwoMilestonesPaysOnlyTheFirst) {
    Start(ThreeTasks("A1", {20, 30, 100}));
    Perform("T1");
    RowLeaves("T1");
    EXPECT_EQ(Balance("Gem"), 1);
    EXPECT_EQ(tasks->LastRewardClaimedPercentage(), 33);
    tasks->ChangeTaskState("T2", TaskState::NOTCOMPLETED);
    Perform("T2");
    RowLeaves("T2");
    EXPECT_EQ(Balance("Gem"), 1) << "the Medium chest at 30 % is never paid";
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"Complete A1 T1", "Milestone A1 Small", "Complete A1 T2"}));
}

// The dot: no "Leaf" means no dot even for a free task; a balance of 1 with nothing open shows
// it; otherwise the cheapest open task decides; after the last area's last task there is none.
TEST_F(TaskManagerTest, TheDotFollowsTheCheapestOpenTaskAndTheBalance) {
    Orvyn::MetaGame::AreaAssetStateHandler* states = nullptr;
    TaskAreaData freeFirst = ThreeTasks("A1");
    freeFirst.baseTaskDatas[0]->requiredCurrencyData.quantity = 0;
    Start(freeFirst, [&] {
        states = Engine::GameObject::Create("States")->AddComponent<Orvyn::MetaGame::AreaAssetStateHandler>();
    });
    struct Case {
        const char* record;
        int leaf;
        bool dot;
    };
    const Case cases[] = {
        {R"({"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":0}]})", 0, false},
        {R"({"areaid":"A1","runningTasks":[],"completedTaskCount":1})", 1, true},
        {R"({"areaid":"A1","runningTasks":[{"taskId":"T2","taskState":0},{"taskId":"T3","taskState":3}]})", 2, true},
        {R"({"areaid":"A1","runningTasks":[{"taskId":"T2","taskState":0},{"taskId":"T3","taskState":3}]})", 1, false},
        {R"({"areaid":"A1","runningTasks":[{"taskId":"T3","taskState":2}]})", 1, true},
        // State 1 shows a row but counts neither as open nor as completed.
        {R"({"areaid":"A1","runningTasks":[{"taskId":"T3","taskState":1}]})", 1, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tasks->SetSaveData(c.record));
        rewards->SubtractRewardValue("Leaf", Balance("Leaf"), false);
        rewards->AddRewardValue("Leaf", c.leaf, false);
        EXPECT_EQ(tasks->IsEnoughLeafForTask(), c.dot) << c.record << " with " << c.leaf << " Leaf";
    }
    EXPECT_EQ(tasks->GetTaskViewDatas().size(), 1u);
    EXPECT_FALSE(tasks->PlayerData().IsAnyCompletedTask());

    ASSERT_TRUE(tasks->SetSaveData(R"({"areaid":"A1","runningTasks":[],"completedTaskCount":3,)"
                                   R"("lastRewardClaimedPercentage":100})"));
    states->IsNextAreaStatusReady = true;
    states->HasNextArea = false;
    EXPECT_FALSE(tasks->IsEnoughLeafForTask());
    journal.clear();
    tasks->OnOpenTodoTaskViewOpen();
    EXPECT_EQ(journal, (std::vector<std::string>{"todo.hideNow", "soon.show"}));
}

// A task whose dialogue flag finds no conversation to play starts and ends all the same, with
// one warning each way; the conversation count is that of the decorated tasks' flags.
TEST_F(TaskManagerTest, ATaskWithADialogueFlagGoesOnWithoutAConversation) {
    TaskAreaData areaData = ThreeTasks("A1");
    areaData.baseTaskDatas[0]->canDialougeBeforeTask = true;
    areaData.baseTaskDatas[0]->canDialougeAfterTask = true;
    areaData.baseTaskDatas[2]->canDialougeAfterTask = true;
    Start(areaData, [] {
        Engine::GameObject::Create("Dialogues")->AddComponent<Orvyn::MetaGame::DialogSystem::DialogSystemHandler>();
    });
    journal.clear();
    Engine::LogCapture log;
    Perform("T1");
    EXPECT_EQ(journal, (std::vector<std::string>{"area.start T1", "todo.complete T1", "area.record T1"}));
    EXPECT_EQ(Warnings(log, "[DialogSystemHandler]"), 2u);
    EXPECT_EQ(tasks->CurrentTask(), nullptr);

    areas->decorated = {"T1", "T3"};
    EXPECT_EQ(tasks->GetCurrentConversationIndex(), 3);
    areas->decorated = {};
    EXPECT_EQ(tasks->GetCurrentConversationIndex(), 0);
}

// A record of another area (the unlock saved the task record, the game ended before the area
// record followed) is rebuilt for the loaded area on load: the decorated T1 stays done, its
// follow-ups open, one warning, and the old text is kept beside the file.
TEST_F(TaskManagerTest, ARecordOfAnotherAreaIsRebuiltWithoutReopeningDecoratedTasks) {
    const std::string other = R"({"areaid":"A2","runningTasks":[{"taskId":"T9","taskState":0}],"completedTaskCount":0,)"
                              R"("lastRewardClaimedPercentage":0})";
    ASSERT_TRUE(GameDataStorage::SaveData(TaskManager::kId, other));
    Engine::LogCapture log;
    Start(ThreeTasks("A1"), [&] { areas->decorated = {"T1"}; });
    EXPECT_EQ(Warnings(log, "[TaskManager]"), 1u);
    EXPECT_EQ(Saved(TaskManager::kId),
              R"({"areaid":"A1","runningTasks":[{"taskId":"T2","taskState":0},{"taskId":"T3","taskState":0}],)"
              R"("completedTaskCount":1,"lastRewardClaimedPercentage":33})");
    EXPECT_TRUE(tasks->IsEnoughLeafForTask()) << "no \"No TaskId Found\": every open id is a task of A1";
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GameDataStorage::RootFolderPath())) {
        if (entry.path().filename().string().rfind("TaskManager.json.", 0) != 0) continue;
        ++kept;
        EXPECT_EQ(Engine::Files::ReadAllText(entry.path()).value_or(""), other);
    }
    EXPECT_EQ(kept, 1);
}

// A row's rewards and the record's change reach the disk together: at the moment the store
// credits them, the record on the disk already has the row gone and the rewards owed, so a game
// ended there pays them at its next start, and the files written after pay nothing twice.
TEST_F(TaskManagerTest, ARowsRewardsSurviveAnEndBetweenTheRecordAndTheStore) {
    Start(ThreeTasks("A1"));
    Perform("T1");
    std::string recordAtCredit, storeAtCredit;
    rewards->RegisterOnRewardItemChange("Coin", tasks, [&](std::int32_t, std::int32_t) {
        recordAtCredit = Saved(TaskManager::kId);
        storeAtCredit = Saved("RewardDataManager");
    });
    RowLeaves("T1");
    EXPECT_EQ(recordAtCredit,
              R"({"areaid":"A1","runningTasks":[{"taskId":"T2","taskState":3},{"taskId":"T3","taskState":3}],)"
              R"("completedTaskCount":1,"lastRewardClaimedPercentage":0,)"
              R"("owedRewards":[{"rewardId":"Coin","quantity":10,"duration":0}]})");
    EXPECT_EQ(Saved(TaskManager::kId).find("owedRewards"), std::string::npos) << "nothing owed once both are saved";
    const std::string recordAfter = Saved(TaskManager::kId), storeAfter = Saved("RewardDataManager");

    // Ended at the credit: the next start pays the row's coins once.
    ASSERT_TRUE(GameDataStorage::SaveData(TaskManager::kId, recordAtCredit));
    ASSERT_TRUE(GameDataStorage::SaveData("RewardDataManager", storeAtCredit));
    Restart(ThreeTasks("A1"));
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Entries(), "T2:3 T3:3");
    EXPECT_EQ(Saved(TaskManager::kId).find("owedRewards"), std::string::npos);
    Restart(ThreeTasks("A1"));
    EXPECT_EQ(Balance("Coin"), 10);

    // Ended after both: nothing more.
    ASSERT_TRUE(GameDataStorage::SaveData(TaskManager::kId, recordAfter));
    ASSERT_TRUE(GameDataStorage::SaveData("RewardDataManager", storeAfter));
    Restart(ThreeTasks("A1"));
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Balance("Gem"), 1);
}

// In the game the save writer holds a frame's saves: the row's removal, its rewards credited
// and the record that no longer owes them reach the disk in one batch, never the credited
// store beside a record still owing the rewards, which the next start would pay again.
TEST_F(TaskManagerTest, WithTheSaveWriterStartedARowsRewardsLandInOneBatchWithTheRecord) {
    Start(ThreeTasks("A1"));
    Perform("T1");
    ASSERT_TRUE(GameDataStorage::Flush());
    auto onDisk = [](const char* id) {
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(id)).value_or("<none>");
    };
    const std::string recordBefore = onDisk(TaskManager::kId), storeBefore = onDisk("RewardDataManager");
    struct WriterRuns {
        WriterRuns() { Engine::SaveWriter::Start(std::chrono::hours(1)); }
        ~WriterRuns() { Engine::SaveWriter::Stop(); }
    } writer;

    RowLeaves("T1");
    EXPECT_EQ(onDisk(TaskManager::kId), recordBefore) << "a flush cut the claim in two";
    EXPECT_EQ(onDisk("RewardDataManager"), storeBefore) << "a flush cut the claim in two";
    ASSERT_TRUE(GameDataStorage::Flush());
    EXPECT_EQ(onDisk(TaskManager::kId).find("owedRewards"), std::string::npos);
    EXPECT_EQ(onDisk(TaskManager::kId).find("\"T1\""), std::string::npos) << "the row is gone";
    EXPECT_NE(onDisk("RewardDataManager"), storeBefore) << "the rewards are credited";
    EXPECT_EQ(Balance("Coin"), 10);
}

// The next area starts at its first task with both counters at 0 and the list rebuilt.
TEST_F(TaskManagerTest, UnlockingTheNextAreaStartsItsFirstTask) {
    Start(ThreeTasks("A1"));
    ASSERT_TRUE(tasks->SetSaveData(R"({"areaid":"A1","runningTasks":[],"completedTaskCount":3,)"
                                   R"("lastRewardClaimedPercentage":100})"));
    journal.clear();
    tasks->UnlockNewArea(ThreeTasks("A2"));
    EXPECT_EQ(Saved(TaskManager::kId),
              R"({"areaid":"A2","runningTasks":[{"taskId":"T1","taskState":0}],"completedTaskCount":0,)"
              R"("lastRewardClaimedPercentage":0})");
    EXPECT_EQ(journal, (std::vector<std::string>{"todo.resetGift", "todo.init A2 1"}));
}

// A task is paid when its decor is confirmed (ConfirmDecor, CompleteTask of the started task):
// with enough "Leaf" the cost is taken, the task record saved, then its decor recorded, and a
// listener that subscribed from outside hears the task and its area once, with everything
// saved by then. Short (the balance fell since the tap), for a task already paid, for a decor
// placed with no task started (the developer button) or for another task's decor, nothing is
// paid, saved or raised. Starting the task pays nothing.
TEST_F(TaskManagerTest, TheDecorsConfirmationPaysRecordsSavesAndTellsANewListenerOnce) {
    struct Case {
        const char* name;
        int leaf;
        bool paidBefore;
        const char* started;  // "" for none
        TaskPayment expected;
    };
    const Case cases[] = {{"enough", 1, false, "T1", TaskPayment::Paid},
                          {"short", 0, false, "T1", TaskPayment::NotEnough},
                          {"already paid", 5, true, "T1", TaskPayment::Refused},
                          {"no task started", 5, false, "", TaskPayment::Refused},
                          {"another task started", 5, false, "T2", TaskPayment::Refused}};
    const std::string open = R"({"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":0}],"completedTaskCount":0,)"
                             R"("lastRewardClaimedPercentage":0})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataStorage::DeleteAllData();
        Restart(ThreeTasks("A1"));
        if (c.paidBefore) Perform("T1");
        rewards->SubtractRewardValue("Leaf", Balance("Leaf"), false);
        rewards->AddRewardValue("Leaf", c.leaf, false);
        GameDataStorage::Flush();
        const std::string recordBefore = Saved(TaskManager::kId), storeBefore = Saved("RewardDataManager");
        if (*c.started) {
            tasks->StartTask(TaskOf(c.started));
            GameDataStorage::Flush();
            EXPECT_EQ(Saved(TaskManager::kId), recordBefore) << "the start changed the record";
            EXPECT_EQ(Saved("RewardDataManager"), storeBefore) << "the start paid";
        }
        journal.clear();
        analytics->sent.clear();
        struct Heard {
            std::string task, area, savedRecord;
            bool decorRecorded;
        };
        std::vector<Heard> heard;
        auto* listener = Engine::GameObject::Create("Listener")->AddComponent<Listener>();
        tasks->onTaskCompleted.Add(listener, [&](const TaskCompletedEvent& done) {
            heard.push_back({done.task ? done.task->TaskId() : "<none>", done.areaId, Saved(TaskManager::kId),
                             Has(journal, "area.record T1")});
        });

        tasks->ConfirmDecor("T1");
        GameDataStorage::Flush();
        if (c.expected != TaskPayment::Paid) {
            EXPECT_EQ(Balance("Leaf"), c.leaf);
            EXPECT_EQ(Saved(TaskManager::kId), recordBefore);
            EXPECT_EQ(Saved("RewardDataManager"), storeBefore);
            EXPECT_TRUE(journal.empty());
            EXPECT_TRUE(heard.empty());
            EXPECT_TRUE(analytics->sent.empty());
            // The entry point itself answers the same.
            if (std::string(c.started) == "T1") {
                EXPECT_EQ(tasks->CompleteTask(TaskOf("T1")), c.expected);
            }
            continue;
        }
        EXPECT_EQ(recordBefore, open);
        EXPECT_EQ(Balance("Leaf"), 0);
        const std::string paid =
            R"({"areaid":"A1","runningTasks":[{"taskId":"T1","taskState":2},{"taskId":"T2","taskState":3},)"
            R"({"taskId":"T3","taskState":3}],"completedTaskCount":1,"lastRewardClaimedPercentage":0})";
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].task, "T1");
        EXPECT_EQ(heard[0].area, "A1");
        EXPECT_EQ(heard[0].savedRecord, paid) << "raised before the record was saved";
        EXPECT_TRUE(heard[0].decorRecorded) << "raised before the decor was recorded";
        EXPECT_EQ(areas->taskRecordAtDecor, paid) << "the area record went first";
        EXPECT_EQ(journal, (std::vector<std::string>{"todo.complete T1", "area.record T1"}));
        EXPECT_EQ(analytics->sent, (std::vector<std::string>{"Complete A1 T1"}));
        // The placing's end that follows, and a second confirmation, pay nothing more.
        tasks->UpdateCompleteTaskUI();
        tasks->ConfirmDecor("T1");
        GameDataStorage::Flush();
        EXPECT_EQ(Balance("Leaf"), 0);
        EXPECT_EQ(Saved(TaskManager::kId), paid);
        EXPECT_EQ(heard.size(), 1u);
    }
}

// A game ended between the task record's write and the area record's: the task is paid and
// COMPLETED, its decor missing. The next start records the decor (shown placed at the area's
// load), once, with a warning, and pays nothing again.
TEST_F(TaskManagerTest, APaidTaskWhoseDecorTheAreaLacksIsPlacedAtTheNextStart) {
    Start(ThreeTasks("A1"));
    Perform("T1");
    GameDataStorage::Flush();
    const std::string record = Saved(TaskManager::kId);
    Engine::LogCapture log;
    Restart(ThreeTasks("A1"));  // the stand-in's area record starts without T1
    EXPECT_TRUE(Has(journal, "area.record T1 shown"));
    EXPECT_EQ(Warnings(log, "[TaskManager]"), 1u);
    EXPECT_EQ(Balance("Leaf"), 9);
    EXPECT_EQ(Saved(TaskManager::kId), record);

    Engine::ResetEngine();
    Orvyn::KestrunFramework::FrameworkState::Reset();
    GameDataStorage::ResetState();
    journal.clear();
    Start(ThreeTasks("A1"), [&] { areas->decorated = {"T1"}; });  // as the area record now is
    EXPECT_FALSE(Has(journal, "area.record T1 shown")) << "a decor already recorded is recorded again";
    EXPECT_EQ(Balance("Leaf"), 9);
}
