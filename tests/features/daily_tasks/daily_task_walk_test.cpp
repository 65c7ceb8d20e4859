// The daily tasks in the shipped game, under the shipped star pass: a player at the pass's
// unlock level starts the schedule's running pass, which starts the day's tasks. A merge on the
// board counts for the day's Merge task, the toast on the board bar shows its progress, and the
// saved day is read back after a restart.

#include <gtest/gtest.h>

#include <string>

#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_prefabs.h"
#include "support/shipped_game/board_walk.h"
#include "ui/toasts/task_feedback_toast_message.h"

using namespace BoardWalk;

namespace {

using Orvyn::Feature::DailyTask::DailyTaskDataManager;
using Orvyn::Feature::DailyTask::DailyTaskManager;
using Orvyn::Feature::DailyTask::DailyTaskPrefabs;
using Orvyn::Foundation::TaskID;
using Orvyn::Foundation::TaskState;

nlohmann::json Simple(const std::string& itemId) {
    return {{"itemType", static_cast<int>(ItemType::Simple)}, {"data", nlohmann::json{{"itemId", itemId}}.dump()}};
}

class DailyTaskWalkTest : public BoardWalkTest {
protected:
    DailyTaskManager* Manager() const { return game ? game->FindOne<DailyTaskManager>() : nullptr; }
    const Orvyn::Foundation::TaskPlayerData& MergeTask() const {
        return Manager()->GetDailyTaskSet()->virtualSingletask[0].Data();
    }
};

TEST_F(DailyTaskWalkTest, AMergeOnTheBoardCountsForTheMergeTaskShowsTheToastAndIsSaved) {
    nlohmann::json cells = nlohmann::json::object();
    cells["13"] = Simple("1_Pizza");
    cells["14"] = Simple("1_Pizza");
    SaveReturningPlayersBoard(cells);
    // At the unlock level, so the map's load starts the schedule's pass of the shipped clock.
    ReturningPlayer::SaveLevelAndBoard(6, cells);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Manager()->IsSystemActive());
    ASSERT_NE(Manager()->GetDailyTaskSet(), nullptr);
    ASSERT_EQ(MergeTask().taskID, TaskID::Merge);
    // The pass started on the first of January at midnight: the day ends at the next midnight.
    EXPECT_EQ(Manager()->EndTime(), Engine::DateTime(2026, 3, 3, 0, 0, 0));
    auto* toast = game->FindOne<Orvyn::TaskFeedbackToastMessage>(Orvyn::KestrunFramework::LookupScope::Id(
        Orvyn::KestrunFramework::ComponentId(DailyTaskPrefabs::kProgressToastId)));
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->gameObject()->activeInHierarchy());

    // Its levels passed the update bonus: the start offers it first.
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    OpenTheBoard();
    DragCell(1, 3, 1, 4);
    Seconds(0.3);
    EXPECT_EQ(IdAt(1, 4), "2_Pizza");
    EXPECT_EQ(MergeTask().taskCurrentProgress, 1);
    EXPECT_TRUE(toast->gameObject()->activeInHierarchy()) << "no progress toast on the board";
    EXPECT_EQ(toast->progressText->text(), "1/" + std::to_string(MergeTask().taskTotalProgress));
    Seconds(2);
    EXPECT_FALSE(toast->gameObject()->activeInHierarchy());

    Restart(Options());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(1);
    ASSERT_NE(Manager()->GetDailyTaskSet(), nullptr);
    EXPECT_EQ(MergeTask().taskCurrentProgress, 1);
    EXPECT_EQ(MergeTask().taskState, TaskState::Running);
    EXPECT_EQ(Manager()->CurrentTaskSetIndex(), 0);
    const auto saved = Manager()->Record();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->dataId, "DailyTasks1");
    EXPECT_EQ(saved->dailyTaskOneTaskPlayerData.size(), 4u);
}

}  // namespace
