#include "content/formats/game_content_source_parser.h"
#include "content/levels/core_level_manager.h"
#include "content/levels/game_content_handler.h"
#include "content/levels/level_complete_prefab.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/long_order/long_order_prefabs.h"
#include "content/orders/welcome_back/welcome_back_order_remote_config.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "gameflow/boot/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The shipped level texts, under the data folder. AB1 ships no content of its own yet, so it
// reads the same levels; the SDK serves its own when it runs the test.
constexpr const char* kControlLevelsFile = "content/control_levels.txt";
constexpr const char* kAb1LevelsFile = "content/control_levels.txt";
// The long-order story opens once the player has found their way around the board.
constexpr std::int32_t kLongOrderUnlockLevel = 10;

}  // namespace

void AddContentServices(MainSceneParts& parts) {
    auto* content = Service<GameContentHandler>(parts.services, "GameContentHandler");
    content->controlLevelsJsonFile = kControlLevelsFile;
    content->ab1LevelsJsonFile = kAb1LevelsFile;
    // The shop's packages follow their generators: the supply box comes with the food truck
    // (5.1, from level 1), the honey pack with the apiary (5.6, from level 2).
    content->controlSourceContentData = "SourceItemsGrantByLevel=5.1&1_1@5.6&2_1:RemoveItems=5.1&5.5@5.6&7.6";
    content->ab1SourceContentData = "";
    Service<GameContentSourceParser>(parts.services, "GameContentSourceParser");
    // The level manager holds no validation asset: the reader's built-in rules are the asset's
    // defaults.
    Service<CoreLevelManager>(parts.services, "CoreLevelManager");
    Service<OrderSystem::WelcomeBackOrderRemoteConfig>(parts.services, "WelcomeBackOrderRemoteConfig");
    // Just above the other popups, so that the top bar it raises over itself stays below the
    // gift box and the reward flights.
    LevelCompletePrefab::Build(parts.canvas, kPopupCanvasOrder + 1);
}

}  // namespace Orvyn::CoreGame::MainSceneContent

namespace Orvyn::CoreGame::MainSceneContent {

void AddLongOrders(MainSceneParts& parts, Engine::GameObject* homeScreen) {
    auto* manager = Service<LongOrderManager>(parts.services, LongOrderManager::DataId);
    manager->unlockAt = kLongOrderUnlockLevel;
    OrderSystem::LongOrdersConfigData::RegisterType();
    manager->longOrdersConfigData =
        Engine::DataAssets::Load<OrderSystem::LongOrdersConfigData>(OrderSystem::LongOrdersConfigData::kAddress);
    if (!manager->longOrdersConfigData)
        Engine::Log::Error(std::string("GameScenes: no long-order chain at \"") + OrderSystem::LongOrdersConfigData::kAddress +
                           "\"; the feature stays closed");
    LongOrderPrefabs::Build(*manager, parts.canvas, kPopupCanvasOrder + 1,
                            homeScreen ? homeScreen->transform() : nullptr);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
