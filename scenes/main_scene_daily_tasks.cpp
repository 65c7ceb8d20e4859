#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/daily_tasks/daily_task_data_so.h"
#include "features/daily_tasks/daily_task_manager.h"
#include "features/daily_tasks/daily_task_prefabs.h"
#include "gameflow/home/gameplay_view.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The daily tasks' asset (assets/data/daily_tasks/daily_tasks.json), which names its set assets.
constexpr const char* kDailyTasksAddress = "daily_tasks/daily_tasks";
// The toast sits this far above the board bar, clear of its buttons.
constexpr float kToastLift = 24.0f;

}  // namespace

void AddDailyTasks(MainSceneParts& parts) {
    using Feature::DailyTask::DailyTaskDataSO;
    using Feature::DailyTask::DailyTaskManager;
    using Feature::DailyTask::DailyTaskPrefabs;
    using Feature::DailyTask::DailyTaskSetDataSO;
    Engine::DataAssets::Register<DailyTaskDataSO>();
    Engine::DataAssets::Register<DailyTaskSetDataSO>();
    // Among the data managers: the saved day set, which MainDataManager loads at the start and
    // the manager finds in the library once the star pass starts the tasks.
    Service<Feature::DailyTask::DailyTaskDataManager>(parts.services,
                                                      Feature::DailyTask::DailyTaskDataManager::kDataId);
    auto* manager = Service<DailyTaskManager>(parts.services, "DailyTaskManager");
    manager->_dailyTaskDataSO = Engine::DataAssets::Load<DailyTaskDataSO>(kDailyTasksAddress);
    if (!manager->_dailyTaskDataSO)
        Engine::Log::Error(std::string("GameScenes: no daily task asset at \"") + kDailyTasksAddress +
                           "\"; the days run without tasks");
    manager->_feedbackToastMessageId = KestrunFramework::ComponentId(DailyTaskPrefabs::kProgressToastId);
    GameplayView* boardBar = parts.boardBar;
    if (!boardBar) {
        Engine::Log::Error("GameScenes: no merge-board bar; the daily tasks show no progress toast");
        return;
    }
    DailyTaskPrefabs::BuildProgressToast(boardBar->transform(), kToastLift);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
