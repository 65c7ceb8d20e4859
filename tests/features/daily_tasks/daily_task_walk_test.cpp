// The daily tasks in the shipped game, with a running pass: until the star pass lands in the
// main scene, a stand-in of it starts the tasks as the pass does when it resumes. A merge on the
// board counts for the day's Merge task, the toast on the board bar shows its progress, and the
// saved day is read back after a restart.

#include <gtest/gtest.h>

#include <string>

#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_prefabs.h"
#include "features/daily_tasks/task_feedback_toast_message.h"
#include "gameflow/game/fan_out.h"
#include "gameflow/game/fan_out_order.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;

namespace {

using Orvyn::Feature::DailyTask::DailyTaskDataManager;
using Orvyn::Feature::DailyTask::DailyTaskManager;
using Orvyn::Feature::DailyTask::DailyTaskPrefabs;
using Orvyn::Foundation::TaskID;
using Orvyn::Foundation::TaskState;

// A pass that started the day before the shipped clock's present and runs a week more; it
// starts the tasks on the star pass's row of the game's start, as the pass does when it resumes.
class RunningPass : public Orvyn::KestrunFramework::CustomBehaviour,
                    public Orvyn::Feature::DailyTask::IDailyTaskStarPass {
public:
    void Awake() override {
        Orvyn::CoreGame::RegisterFanOutStep(
            *this, Orvyn::CoreGame::FanOutOrder::kStarPassHandlerInit, [this](const Orvyn::CoreGame::FanOutContext&) {
                if (auto* tasks = FindOne<Orvyn::Feature::DailyTask::IStarPassDailyTasks>()) tasks->Init();
            });
    }
    bool IsEnable() const override { return true; }
    std::int32_t UnlockLevel() const override { return 1; }
    bool IsAnyPassActive() const override { return true; }
    Engine::DateTime CurruntPassStarTime() const override { return Engine::DateTime(2026, 3, 1, 10, 0, 0); }
    Engine::DateTime CurruntPassEndTime() const override { return Engine::DateTime(2026, 3, 9, 10, 0, 0); }
    bool IsDailyTaskPremiumPurchased() const override { return false; }
    void PurchaseDailyTaskPremiumPass() override {}
    void IncrementPurchaseLifetime(Orvyn::Feature::DailyTask::SeasonPassPurchaseType) override {}
    bool IsAnyRewardRemainClaim() const override { return false; }
    bool IsStarPassPurchased() const override { return false; }
    void ShowStarPassView() override {}
    void ShowStarPassPurchaseOffer() override {}
};

nlohmann::json Simple(const std::string& itemId) {
    return {{"itemType", static_cast<int>(ItemType::Simple)}, {"data", nlohmann::json{{"itemId", itemId}}.dump()}};
}

class DailyTaskWalkTest : public BoardWalkTest {
protected:
    Orvyn::CoreGame::GameScenes::Options WithRunningPass() {
        Orvyn::CoreGame::GameScenes::Options options = Options();
        options.extraMainSceneContent = [base = options.extraMainSceneContent](Orvyn::CoreGame::MainSceneParts& parts) {
            base(parts);
            Engine::GameObject::Create("StarPass", parts.services->transform())->AddComponent<RunningPass>();
        };
        return options;
    }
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
    Boot(WithRunningPass());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Manager()->IsSystemActive());
    ASSERT_NE(Manager()->GetDailyTaskSet(), nullptr);
    ASSERT_EQ(MergeTask().taskID, TaskID::Merge);
    EXPECT_EQ(Manager()->EndTime(), Engine::DateTime(2026, 3, 2, 10, 0, 0));
    auto* toast = game->FindOne<Orvyn::TaskFeedbackToastMessage>(Orvyn::KestrunFramework::LookupScope::Id(
        Orvyn::KestrunFramework::ComponentId(DailyTaskPrefabs::kProgressToastId)));
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->gameObject()->activeInHierarchy());

    OpenTheBoard();
    DragCell(1, 3, 1, 4);
    Seconds(0.3);
    EXPECT_EQ(IdAt(1, 4), "2_Pizza");
    EXPECT_EQ(MergeTask().taskCurrentProgress, 1);
    EXPECT_TRUE(toast->gameObject()->activeInHierarchy()) << "no progress toast on the board";
    EXPECT_EQ(toast->progressText->text(), "1/" + std::to_string(MergeTask().taskTotalProgress));
    Seconds(2);
    EXPECT_FALSE(toast->gameObject()->activeInHierarchy());

    Restart(WithRunningPass());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(1);
    ASSERT_NE(Manager()->GetDailyTaskSet(), nullptr);
    EXPECT_EQ(MergeTask().taskCurrentProgress, 1);
    EXPECT_EQ(MergeTask().taskState, TaskState::Running);
    EXPECT_EQ(Manager()->CurrentTaskSetIndex(), 0);
    const auto saved = DailyTaskDataManager::GetData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->dataId, "DailyTasks1");
    EXPECT_EQ(saved->dailyTaskOneTaskPlayerData.size(), 4u);
}

}  // namespace
