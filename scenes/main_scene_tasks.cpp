#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "meta/tasks/task_manager.h"
#include "persistence/rewards/reward_data.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The chests of the areas' milestones (assets/data/tasks/chests.json).
constexpr const char* kChestTableAddress = "tasks/chests";

}  // namespace

void AddTasks(MainSceneParts& parts) {
    using MetaGame::TaskSystem::TaskManager;
    // Among the data managers of the library, so its record loads at start and goes to the cloud.
    auto* tasks = Service<TaskManager>(parts.services, "TaskManager", TaskManager::kId);
    tasks->_chestDataSO = Engine::DataAssets::Load<Persistence::ChestDataSO>(kChestTableAddress);
    if (!tasks->_chestDataSO)
        Engine::Log::Error(std::string("GameScenes: no chest table at \"") + kChestTableAddress +
                           "\"; the milestones pass without rewards");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
