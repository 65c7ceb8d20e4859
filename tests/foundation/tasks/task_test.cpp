/*
 * Follows tasks from an engine action to the claim. A Task made from a running record listens on
 * that record's id, adds the published values to its progress and raises callbacks when the target
 * is met. A RecurringTask also counts on while unclaimed, and its Claim banks whole cycles and
 * carries the rest over. The tests share the record with the task and read progress and state from
 * it. The last test covers the conversions between the task data types and their JSON form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "engine/scene/destroy.h"
#include "foundation/tasks/recurring_task.h"
#include "foundation/tasks/task.h"
#include "task_support.h"

using namespace Orvyn::Foundation;
using TaskTestSupport::TaskSceneTest;

namespace {

// The defaults give a fresh running record. cycles is the number of banked cycles at which a
// RecurringTask ends as Claimed; a plain Task can leave it at 0.
std::shared_ptr<TaskPlayerData> Record(TaskID id, std::int32_t target, std::int32_t progress = 0,
                                       TaskState state = TaskState::Running, std::int32_t cycles = 0) {
    auto record = std::make_shared<TaskPlayerData>();
    record->taskID = id;
    record->taskTotalProgress = target;
    record->taskCurrentProgress = progress;
    record->taskState = state;
    record->totalRecurringCount = cycles;
    record->rewardPlayerData = RewardPlayerData("Coin", 50, 0);
    return record;
}

struct TaskTest : TaskSceneTest {
    std::vector<std::string> calls;

    // Sends the callbacks to one list, so a test can check their order as well as their number.
    // Only calls raised after Watch are recorded.
    void Watch(Task& task) {
        task.updateProgress = [this](TaskID, std::int32_t current, std::int32_t target) {
            calls.push_back("progress " + std::to_string(current) + "/" + std::to_string(target));
        };
        task.onComplete = [this](TaskPlayerData& data) {
            calls.push_back("complete " + std::to_string(data.taskCurrentProgress));
        };
        task.onDataChanged = [this] { calls.push_back("changed"); };
        task.onRewardClaim = [this] { calls.push_back("claim"); };
        task.onTaskStateChanged = [this] { calls.push_back("state"); };
    }
};

}  // namespace

TEST_F(TaskTest, CountsToItsTargetAndThenStopsListening) {
    auto record = Record(TaskID::Merge, 5);
    Task task(record);
    Watch(task);
    // The constructor has registered the task; no further call starts it.
    EXPECT_EQ(engine->ListenerCount(TaskID::Merge), 1u);

    engine->InvokeAction(TaskID::Merge, 7);  // past the target: no clamp
    EXPECT_EQ(record->taskCurrentProgress, 7);
    EXPECT_EQ(record->taskState, TaskState::Unclaimed);
    EXPECT_TRUE(task.IsComplete());
    // One publication raises four callbacks in this order. The state has changed before completion
    // is reported, and the data change comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"progress 7/5", "state", "complete 7", "changed"}));
    EXPECT_EQ(engine->ListenerCount(TaskID::Merge), 0u);

    // The task has left the list, so this 1 is not added and the progress stays at 7.
    engine->InvokeAction(TaskID::Merge, 1);
    EXPECT_EQ(record->taskCurrentProgress, 7);

    calls.clear();
    task.Claim();
    EXPECT_EQ(record->taskState, TaskState::Claimed);
    EXPECT_EQ(calls, (std::vector<std::string>{"state", "claim", "changed"}));
}

TEST_F(TaskTest, OnlyARunningRecordListensAndDeathUnregisters) {
    {
        // Such a record has nothing left to count, so a plain Task built from it does not
        // register.
        Task done(Record(TaskID::Merge, 5, 5, TaskState::Unclaimed));
        Task claimed(Record(TaskID::Merge, 5, 5, TaskState::Claimed));
        EXPECT_EQ(engine->ListenerCount(TaskID::Merge), 0u);
        EXPECT_TRUE(done.IsComplete());
        // Registers in its constructor and leaves in its destructor at the end of this block,
        // which takes the count from 1 back to 0.
        Task running(Record(TaskID::Merge, 5));
        EXPECT_FALSE(running.IsComplete());
        EXPECT_EQ(engine->ListenerCount(TaskID::Merge), 1u);
    }
    EXPECT_EQ(engine->ListenerCount(TaskID::Merge), 0u);

    Task reset(Record(TaskID::Merge, 5));
    // Ends the listening at once, while the task object itself lives on.
    reset.ResetData();
    EXPECT_EQ(engine->ListenerCount(TaskID::Merge), 0u);
    // A task that outlives the engine does not reach for it.
    Task orphan(Record(TaskID::ServeOrder, 5));
    // orphan is still running when the engine goes. Its destructor, at the end of the test, is
    // what is tried here: it must not deregister from a destroyed engine.
    Engine::Destroy(engine->gameObject());
}

TEST_F(TaskTest, AnOwnerMayDiscardATaskFromItsCompletion) {
    auto record = Record(TaskID::Merge, 2);
    auto task = std::make_unique<Task>(record);
    bool changed = false;
    // The callback destroys the very task that is calling it. After onComplete returns, the task
    // may touch none of its members, which is why onDataChanged is not raised.
    task->onComplete = [&task](TaskPlayerData&) { task.reset(); };
    task->onDataChanged = [&changed] { changed = true; };
    engine->InvokeAction(TaskID::Merge, 2);
    EXPECT_EQ(task, nullptr);
    EXPECT_FALSE(changed);
    // The record outlives the task through the test's own pointer, and its state was set before
    // the callback ran.
    EXPECT_EQ(record->taskState, TaskState::Unclaimed);
}

TEST_F(TaskTest, TwoTasksOnOneIdCompletingInOnePublication) {
    auto first = Record(TaskID::Merge, 1);
    auto second = Record(TaskID::Merge, 1);
    Task a(first), b(second);
    // The first task leaves the list while the engine is still walking it; the second must be
    // called in the same publication all the same.
    engine->InvokeAction(TaskID::Merge, 1);
    EXPECT_EQ(first->taskState, TaskState::Unclaimed);
    EXPECT_EQ(second->taskState, TaskState::Unclaimed);
}

TEST_F(TaskTest, RecurringTaskClaims) {
    // progress is published in one action; recurringCount and remainder are what Claim then
    // leaves. With target 3 and 7 published, 7 / 3 banks 2 cycles and 7 - 2 * 3 leaves 1; with
    // cycles at 2 that ends the task as Claimed.
    struct Case {
        std::int32_t target, cycles, progress;
        std::int32_t recurringCount, remainder;
        TaskState state;
        bool listening;
    };
    // In the last row a division by the target would fail, so Claim has to leave the progress of 4
    // as it is.
    const std::vector<Case> cases = {
        {3, 2, 7, 2, 1, TaskState::Claimed, false},  // two cycles at once reach the count
        {3, 3, 4, 1, 1, TaskState::Running, true},   // one cycle banked, the rest carried over
        {3, 3, 9, 3, 0, TaskState::Claimed, false},
        {0, 3, 4, 0, 4, TaskState::Running, true},  // a zero target banks nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << "/" << c.cycles << " at " << c.progress);
        auto record = Record(TaskID::WatchAds, c.target, 0, TaskState::Running, c.cycles);
        RecurringTask task(record);
        std::vector<std::string> calls;
        task.onRewardClaim = [&] { calls.push_back("claim"); };
        task.updateProgress = [&](TaskID, std::int32_t current, std::int32_t) {
            calls.push_back("progress " + std::to_string(current));
        };
        task.onDataChanged = [&] { calls.push_back("changed"); };

        engine->InvokeAction(TaskID::WatchAds, c.progress);
        if (c.target > 0) {
            EXPECT_EQ(record->taskState, TaskState::Unclaimed);
        }
        EXPECT_TRUE(task.IsListening());  // an unclaimed recurring task goes on counting
        // Drops what the publication raised, so the list checked below holds only the calls made
        // by Claim.
        calls.clear();

        Engine::LogCapture log;
        task.Claim();
        EXPECT_EQ(record->recurringCount, c.recurringCount);
        EXPECT_EQ(record->taskCurrentProgress, c.remainder);
        EXPECT_EQ(record->taskState, c.state);
        EXPECT_EQ(task.IsListening(), c.listening);
        EXPECT_EQ(engine->ListenerCount(TaskID::WatchAds), c.listening ? 1u : 0u);
        EXPECT_TRUE(log.Contains("taskPlayerData.recurringCount " + std::to_string(c.recurringCount), Engine::LogLevel::Info));
        // Checked both ways: the error is there when the claim ends the task and absent when the
        // task goes on.
        EXPECT_EQ(log.Contains("RecurringTask Claim 1", Engine::LogLevel::Error), !c.listening);
        std::vector<std::string> expected{"claim"};
        // A task that runs on reports its carried-over progress between the claim and the data
        // change; a finished one skips that step.
        if (c.listening) expected.push_back("progress " + std::to_string(c.remainder));
        expected.push_back("changed");
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(TaskTest, RecurringTaskCountsOnWhileUnclaimedAndListensUnlessClaimed) {
    auto record = Record(TaskID::Merge, 3, 0, TaskState::Running, 5);
    RecurringTask task(record);
    int completions = 0;
    task.onComplete = [&](TaskPlayerData&) { ++completions; };
    engine->InvokeAction(TaskID::Merge, 3);
    // Added on top of the 3 already there, giving 7. The progress is still past the target, so
    // onComplete is raised a second time before any claim.
    engine->InvokeAction(TaskID::Merge, 4);
    EXPECT_EQ(record->taskCurrentProgress, 7);
    EXPECT_EQ(completions, 2);
    task.Claim();
    // 7 holds two whole cycles of 3 with 1 left over, and with five cycles wanted the task is not
    // finished.
    EXPECT_EQ(record->recurringCount, 2);
    EXPECT_EQ(record->taskCurrentProgress, 1);

    // Unlike a plain Task, a recurring one built from an unclaimed record registers itself; a
    // claimed record still keeps it off.
    RecurringTask unclaimed(Record(TaskID::ServeOrder, 3, 3, TaskState::Unclaimed, 2));
    RecurringTask claimed(Record(TaskID::ServeOrder, 3, 0, TaskState::Claimed, 2));
    EXPECT_TRUE(unclaimed.IsListening());
    EXPECT_FALSE(claimed.IsListening());
}

TEST(TaskRecordsTest, ConversionsAndSavedForm) {
    TaskData data;
    data.taskID = TaskID::Merge;
    data.taskTotalProgress = 20;
    data.rewardData = RewardData("Gem", 5, 3600);
    data.recurringTaskCountIfNeeded = 3;

    // A player record starts out running with its counts at zero, and takes target, cycle count
    // and reward from the task data.
    const TaskPlayerData player(data);
    EXPECT_EQ(player.taskState, TaskState::Running);
    EXPECT_EQ(player.taskCurrentProgress, 0);
    EXPECT_EQ(player.recurringCount, 0);
    EXPECT_EQ(player.totalRecurringCount, 3);
    EXPECT_EQ(player.rewardPlayerData.rewardId, "Gem");
    EXPECT_EQ(player.rewardPlayerData.duration, 3600);

    const TaskConfigData config(data);
    EXPECT_EQ(config.rewardPlayerData.quantity, 5);
    const TaskData back(config);
    EXPECT_EQ(back.taskID, TaskID::Merge);
    EXPECT_EQ(back.rewardData.rewardId.stringId, "Gem");
    // The cycle count does not survive the way through TaskConfigData: 3 went in and 0 comes back.
    EXPECT_EQ(back.recurringTaskCountIfNeeded, 0);

    TaskPlayerData progressed = player;
    progressed.taskCurrentProgress = 7;
    progressed.recurringCount = 1;
    const TaskPlayerData copy = TaskPlayerData::CopyOf(progressed);
    EXPECT_EQ(copy.taskCurrentProgress, 7);
    EXPECT_EQ(copy.recurringCount, 1);
    EXPECT_EQ(copy.rewardPlayerData.quantity, 5);
    EXPECT_EQ(copy.rewardPlayerData.duration, 0);  // the copy drops the duration

    // Enums are written as numbers, here 9 for Merge and 1 for Running, so renumbering them would
    // change what saved records mean.
    EXPECT_EQ(Engine::FullJson::ToJson(progressed),
              R"({"taskID":9,"taskState":1,"taskTotalProgress":20,"taskCurrentProgress":7,"recurringCount":1,)"
              R"("totalRecurringCount":3,"rewardPlayerData":{"rewardId":"Gem","quantity":5,"duration":3600}})");
    const auto read = Engine::FullJson::FromJson<TaskPlayerData>(Engine::FullJson::ToJson(progressed));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->taskState, TaskState::Running);
    EXPECT_EQ(read->rewardPlayerData.duration, 3600);

    // Read from literal text rather than from a written record, which pins 17 to
    // MergeManiaProgression.
    const auto configured = Engine::FullJson::FromJson<TaskConfigData>(
        R"({"taskID":17,"taskTotalProgress":40,"rewardPlayerData":{"rewardId":"Coin","quantity":100,"duration":0}})");
    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->taskID, TaskID::MergeManiaProgression);
    EXPECT_EQ(TaskData(*configured).rewardData.quantity, 100);
}
