#include <gtest/gtest.h>

#include <algorithm>

#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "features/daily_tasks/daily_task_scene.h"

namespace DailyTaskScene {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

class DailyTaskManagerTest : public DailyTaskSceneTest {
protected:
    // The day timer's frames: it looks at the clock each second and starts the next day two
    // seconds after the end.
    // A day later, just past the day's end.
    static TimeSpan ADay() { return TimeSpan::FromHours(24) + TimeSpan::FromMinutes(1); }
    static void RunTimer() {
        for (int i = 0; i < 5; ++i) Engine::Step(1.0);
    }
    void Complete(std::size_t row) {
        const auto& data = TaskOf(row);
        Publish(data.taskID, data.taskTotalProgress - data.taskCurrentProgress);
    }
};

TEST(DailyTaskDayEndTest, DaysRunTwentyFourHoursFromThePassStartAndTheLastEndsWithThePass) {
    const DateTime start(2026, 12, 28, 10, 0, 0);
    const DateTime end(2027, 1, 1, 18, 0, 0);
    struct Case {
        DateTime now;
        DateTime dayEnd;
    } cases[] = {
        {start, DateTime(2026, 12, 29, 10, 0, 0)},
        // A clock before the start (not yet set) is in the first day.
        {DateTime(1, 1, 1), DateTime(2026, 12, 29, 10, 0, 0)},
        {DateTime(2026, 12, 28, 23, 30, 0), DateTime(2026, 12, 29, 10, 0, 0)},
        // Fractional hours count: 23 h 59 min is still the first day.
        {DateTime(2026, 12, 29, 9, 59, 0), DateTime(2026, 12, 29, 10, 0, 0)},
        {DateTime(2026, 12, 29, 10, 0, 0), DateTime(2026, 12, 30, 10, 0, 0)},
        // Day 3 at 09:59 ends at 10:00 that day.
        {DateTime(2026, 12, 30, 9, 59, 0), DateTime(2026, 12, 30, 10, 0, 0)},
        // The last day is cut at the pass end, 18:00.
        {DateTime(2027, 1, 1, 11, 0, 0), end},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyTaskManager::DayEnd(start, end, c.now), c.dayEnd) << c.now.ToIsoString();
}

TEST_F(DailyTaskManagerTest, WithoutARunningPassNothingStarts) {
    Start();
    manager->OnStarPassEnd();
    pass->active = false;
    journal.clear();
    manager->Init();
    EXPECT_FALSE(manager->IsSystemActive());
    EXPECT_EQ(manager->GetDailyTaskSet(), nullptr);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(manager->GetNumberOfUnclaimedTask(), 0);
    EXPECT_EQ(manager->GetRemainingRefreshTime(), TimeSpan(0));
    EXPECT_FALSE(manager->IsFinalRewardCollected());
}

TEST_F(DailyTaskManagerTest, ANewSetIsSavedAndTheDayTimerRotatesTheSets) {
    Advance(TimeSpan::FromHours(2));
    Start();
    ASSERT_TRUE(manager->IsSystemActive());
    EXPECT_EQ(manager->CurrentTaskSetIndex(), 0);
    EXPECT_EQ(manager->EndTime(), DateTime(2026, 12, 29, 10, 0, 0));
    // Until the midnight after the day end: from 12:00 to 00:00 two days later.
    EXPECT_EQ(manager->GetRemainingRefreshTime(), TimeSpan::FromHours(36));
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->dataId, "TestTasks");
    EXPECT_EQ(saved->grandRewardCollectCount, 3);
    ASSERT_EQ(saved->dailyTaskOneTaskPlayerData.size(), 4u);
    EXPECT_EQ(saved->dailyTaskOneTaskPlayerData[kRecurring].task.totalRecurringCount, 3);
    EXPECT_EQ(saved->dailyTaskOneTaskPlayerData[kPremium].dailyTaskType, DailyTaskType::PremiumTask);
    EXPECT_EQ(manager->GetNumberOfRemainingTask(), 4);

    std::vector<int> indexes{manager->CurrentTaskSetIndex()};
    for (int day = 0; day < 2; ++day) {
        Advance(ADay());
        RunTimer();
        indexes.push_back(manager->CurrentTaskSetIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(manager->EndTime(), DateTime(2026, 12, 31, 10, 0, 0));
    EXPECT_EQ(SavedRecord()->currentTaskSetIndex, 0);
    // The second day's set was the second entry: its Merge needed 4.
    EXPECT_EQ(popup->set, manager->GetDailyTaskSet());
}

TEST_F(DailyTaskManagerTest, TheLastDayEndsWithThePassAndTheNextPassStartsAtTheFirstSet) {
    Start();
    // A restart on the last day: its end is the pass end, and its timer ends without a new day.
    Advance(TimeSpan::FromHours(24 * 4 + 1));
    Restart();
    ASSERT_EQ(manager->EndTime(), PassEnd());
    const int lastIndex = manager->CurrentTaskSetIndex();
    ASSERT_EQ(lastIndex, 1);
    Advance(TimeSpan::FromHours(8));
    RunTimer();
    EXPECT_EQ(manager->CurrentTaskSetIndex(), lastIndex);

    manager->OnStarPassEnd();
    EXPECT_FALSE(manager->IsSystemActive());
    EXPECT_EQ(SavedText(), "null");
    EXPECT_EQ(journal.back(), "popup.hide");
    Restart();  // the next pass
    EXPECT_EQ(manager->CurrentTaskSetIndex(), 0);
}

TEST_F(DailyTaskManagerTest, AClaimPaysTheTaskAndItsStarPointsOnceAndIsSavedAtOnce) {
    Start();
    Publish(TaskID::Merge, 2);
    EXPECT_EQ(SavedRecord()->dailyTaskOneTaskPlayerData[kMerge].task.taskCurrentProgress, 2);
    EXPECT_TRUE(manager->ClaimTask(kMerge).empty());  // still running
    Publish(TaskID::Merge, 1);
    EXPECT_EQ(manager->GetNumberOfUnclaimedTask(), 1);

    const auto paid = manager->ClaimTask(kMerge);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Balance("ChefPassPoint"), 2);
    EXPECT_EQ(SavedRecord()->dailyTaskOneTaskPlayerData[kMerge].task.taskState, TaskState::Claimed);
    EXPECT_TRUE(manager->ClaimTask(kMerge).empty());
    Publish(TaskID::Merge, 5);  // a claimed task no longer counts
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(TaskOf(kMerge).taskCurrentProgress, 3);
}

TEST_F(DailyTaskManagerTest, AGameEndedRightAfterAClaimPaysNothingTwice) {
    Start();
    Complete(kMerge);
    manager->ClaimTask(kMerge);
    // Ended before any row animation: what the files hold is all the next start sees.
    Restart();
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(TaskOf(kMerge).taskState, TaskState::Claimed);
    EXPECT_TRUE(manager->ClaimTask(kMerge).empty());
    // Nor does the day end pay it again.
    Advance(TimeSpan::FromHours(25));
    Restart();
    EXPECT_EQ(manager->CurrentTaskSetIndex(), 1);
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Balance("ChefPassPoint"), 2);
}

TEST_F(DailyTaskManagerTest, ARecurringClaimPaysEveryWholeTotalAndKeepsTheRest) {
    Start();
    Publish(TaskID::ItemSpawnByEnergy, 25);
    ASSERT_EQ(TaskOf(kRecurring).taskState, TaskState::Unclaimed);
    manager->ClaimTask(kRecurring);
    EXPECT_EQ(Balance("Coin"), 14);
    EXPECT_EQ(Balance("ChefPassPoint"), 2);
    EXPECT_EQ(TaskOf(kRecurring).taskCurrentProgress, 5);
    EXPECT_EQ(TaskOf(kRecurring).recurringCount, 2);
    EXPECT_EQ(TaskOf(kRecurring).taskState, TaskState::Running);
    Publish(TaskID::ItemSpawnByEnergy, 5);
    manager->ClaimTask(kRecurring);
    EXPECT_EQ(Balance("Coin"), 21);
    EXPECT_EQ(Balance("ChefPassPoint"), 3);
    EXPECT_EQ(TaskOf(kRecurring).taskState, TaskState::Claimed);
    EXPECT_EQ(SavedRecord()->dailyTaskOneTaskPlayerData[kRecurring].task.recurringCount, 3);
}

TEST_F(DailyTaskManagerTest, TheDayEndPaysWhatWasEarnedOnceAndSkipsAPremiumTaskWithoutThePass) {
    Start();
    Complete(kMerge);
    Publish(TaskID::ItemSpawnByEnergy, 25);
    Complete(kPremium);
    EXPECT_EQ(manager->GetNumberOfUnclaimedTask(), 2);  // the premium one does not count yet
    EXPECT_TRUE(manager->ClaimTask(kPremium).empty());

    Advance(ADay());
    Restart();
    // Merge 10 + the recurring task's reward once (7); star points 2 + 1. No grand reward: not
    // every task is complete.
    EXPECT_EQ(Balance("Coin"), 17);
    EXPECT_EQ(Balance("ChefPassPoint"), 3);
    EXPECT_EQ(Balance("Gem"), 0);
    EXPECT_EQ(manager->CurrentTaskSetIndex(), 1);
    Restart();
    EXPECT_EQ(Balance("Coin"), 17);
    EXPECT_EQ(manager->CurrentTaskSetIndex(), 1);
}

TEST_F(DailyTaskManagerTest, ThePremiumPassMakesPremiumTasksClaimableWithThePremiumStarPoints) {
    Start();
    Complete(kPremium);
    manager->PurchasePremiumTask();
    EXPECT_TRUE(manager->IsPremiumTaskPurchased());
    EXPECT_EQ(Balance("Gem"), 50);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "popup.premium"), journal.end());
    EXPECT_EQ(manager->GetNumberOfUnclaimedTask(), 1);
    manager->ClaimTask(kPremium);
    EXPECT_EQ(Balance("Coin"), 20);
    EXPECT_EQ(Balance("ChefPassPoint"), 10);
}

TEST_F(DailyTaskManagerTest, TheGrandRewardIsPaidAtTheThirdClaimAndOnlyOnce) {
    premiumOwned = true;
    Start();
    for (std::size_t row : {kMerge, kServe}) {
        Complete(row);
        manager->ClaimTask(row);
    }
    EXPECT_EQ(Balance("Gem"), 1);
    Complete(kPremium);
    manager->ClaimTask(kPremium);
    // The third claim, with the recurring task still running.
    EXPECT_EQ(Balance("Gem"), 6);
    EXPECT_TRUE(SavedRecord()->isGrandClaimed);
    EXPECT_TRUE(manager->IsFinalRewardCollected());
    // The gift box's own claim finds it paid.
    EXPECT_TRUE(manager->ClaimGrandReward().empty());
    Restart();
    EXPECT_TRUE(manager->ClaimGrandReward().empty());
    // Every task complete at the day end: the grand reward is not paid again.
    Publish(TaskID::ItemSpawnByEnergy, 10);
    Advance(ADay());
    Restart();
    EXPECT_EQ(Balance("Gem"), 6);
    EXPECT_EQ(Balance("Coin"), 10 + 20 + 7);
}

TEST_F(DailyTaskManagerTest, TheDayEndPaysTheGrandRewardWhenEveryTaskIsCompleteAndItIsUnpaid) {
    premiumOwned = true;
    Start();
    for (std::size_t row : {kMerge, kServe, kPremium, kRecurring}) Complete(row);
    Advance(ADay());
    Restart();
    // The premium star points (4 + 6 + 10 + 2), each reward once, and the grand reward.
    EXPECT_EQ(Balance("ChefPassPoint"), 22);
    EXPECT_EQ(Balance("Coin"), 37);
    EXPECT_EQ(Balance("Gem"), 6);
}

TEST_F(DailyTaskManagerTest, RewardsNamedNoneAreNeverPaid) {
    for (DailyTaskSetData& set : family->dailyTaskSetDataList) {
        set.baseTasksList[kMerge]->taskData.rewardData = RewardData(std::string("None"), 10);
        set.grandRewards = {RewardData(std::string("None"), 1)};
    }
    Start();
    Complete(kMerge);
    EXPECT_EQ(manager->ClaimTask(kMerge).size(), 1u);
    EXPECT_EQ(Balance("ChefPassPoint"), 2);
    for (std::size_t row : {kServe, kPremium, kRecurring}) Complete(row);
    Advance(ADay());
    Restart();
    EXPECT_EQ(Balance("Coin"), 7);  // the recurring task's; the premium one is not owned
}

TEST_F(DailyTaskManagerTest, TheLegacyRecordIsImportedOnceAndItsKeyDeletedOnlyOnceSaved) {
    DailyTaskSystemPlayerData legacy;
    legacy.dataId = "TestTasks";
    legacy.currentTaskSetIndex = 1;
    legacy.endDate = DateTime(2026, 12, 29, 10, 0, 0);
    Engine::PlayerPrefs::SetString(DailyTaskDataManager::kLegacyPrefsKey, Engine::FullJson::ToJson(legacy));

    const auto newStore = [] {
        return Engine::GameObject::Create("DailyTaskDataManager")->AddComponent<DailyTaskDataManager>();
    };
    GameDataStorage::SetCanDataSave(false);
    ASSERT_TRUE(newStore()->GetData());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(DailyTaskDataManager::kLegacyPrefsKey));

    // The game ends during the tutorial: the parked text is lost, the key read again.
    Engine::ResetEngine();
    GameDataStorage::ResetState();
    DailyTaskDataManager* store = newStore();
    ASSERT_TRUE(store->GetData());
    EXPECT_EQ(store->GetData()->currentTaskSetIndex, 1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(DailyTaskDataManager::kLegacyPrefsKey));
    EXPECT_EQ(SavedRecord()->currentTaskSetIndex, 1);
}

TEST_F(DailyTaskManagerTest, AnUnreadableRecordGivesANewSet) {
    GameDataStorage::SaveData(DailyTaskDataManager::kDataId, std::string("{\"currentTaskSetIndex\": \"x\""));
    Start();
    EXPECT_EQ(manager->CurrentTaskSetIndex(), 0);
    EXPECT_EQ(SavedRecord()->dailyTaskOneTaskPlayerData.size(), 4u);
}

}  // namespace
}  // namespace DailyTaskScene
