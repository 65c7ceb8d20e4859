#include "content/formats/game_content_source_parser.h"
#include "content/levels/core_level_manager.h"
#include "content/levels/game_content_handler.h"
#include "content/levels/level_complete_prefab.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/long_order/long_order_prefabs.h"
#include "content/orders/long_order/order_request_accepted_view.h"
#include "content/orders/long_order/order_request_start_view.h"
#include "content/orders/welcome_back/welcome_back_order_remote_config.h"
#include "contracts/neighbours/event_serve_extras.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/scene/game_object.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial/long_order_tutorial_builder.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// The shipped level texts and content-source payloads of the two variants, under the data
// folder (written by scripts/levels/make_levels.py); the SDK serves AB1's own when it runs the
// test.
constexpr const char* kControlLevelsFile = "content/control_levels.txt";
constexpr const char* kAb1LevelsFile = "content/ab1_levels.txt";
constexpr const char* kControlSourcePayloadFile = "content/control_source_payload.txt";
constexpr const char* kAb1SourcePayloadFile = "content/ab1_source_payload.txt";
// The long-order story opens once the player has found their way around the board.
constexpr std::int32_t kLongOrderUnlockLevel = 10;

std::string ShippedSourcePayload(const char* relative) {
    const auto text = Engine::Files::ReadAllText(Engine::Assets::DataFolder() / relative);
    if (!text) Engine::Log::Error(std::string("GameScenes: no content-source payload at \"") + relative + "\"");
    return text.value_or("");
}

}  // namespace

void AddContentServices(MainSceneParts& parts) {
    auto* content = Service<GameContentHandler>(parts.services, "GameContentHandler");
    content->controlLevelsJsonFile = kControlLevelsFile;
    content->ab1LevelsJsonFile = kAb1LevelsFile;
    content->controlSourceContentData = ShippedSourcePayload(kControlSourcePayloadFile);
    content->ab1SourceContentData = ShippedSourcePayload(kAb1SourcePayloadFile);
    Service<GameContentSourceParser>(parts.services, "GameContentSourceParser");
    auto* levels = Service<CoreLevelManager>(parts.services, "CoreLevelManager");
    LevelDataRuntimeValidationConfigSO::RegisterType();
    levels->levelDataRuntimeValidationConfigSO =
        Engine::DataAssets::Load<LevelDataRuntimeValidationConfigSO>(LevelDataRuntimeValidationConfigSO::kAddress);
    // Without the asset the reader's built-in rules hold, which drop the levels' experience.
    if (!levels->levelDataRuntimeValidationConfigSO)
        Engine::Log::Error(std::string("GameScenes: no level validation rules at \"") +
                           LevelDataRuntimeValidationConfigSO::kAddress + "\"; the built-in rules hold");
    Service<OrderSystem::WelcomeBackOrderRemoteConfig>(parts.services, "WelcomeBackOrderRemoteConfig");
    // Just above the other popups, so that the top bar it raises over itself stays below the
    // gift box and the reward flights.
    LevelCompletePrefab::Build(parts.canvas, kPopupCanvasOrder + 1);
}

void AddEventServeExtras(MainSceneParts& parts) { Service<EventServeExtras>(parts.services, "EventServeExtras"); }

}  // namespace Orvyn::CoreGame::MainSceneContent

namespace Orvyn::CoreGame::MainSceneContent {

void AddLongOrders(MainSceneParts& parts) {
    auto* manager = Service<LongOrderManager>(parts.services, LongOrderManager::DataId);
    manager->unlockAt = kLongOrderUnlockLevel;
    OrderSystem::LongOrdersConfigData::RegisterType();
    manager->longOrdersConfigData =
        Engine::DataAssets::Load<OrderSystem::LongOrdersConfigData>(OrderSystem::LongOrdersConfigData::kAddress);
    if (!manager->longOrdersConfigData)
        Engine::Log::Error(std::string("GameScenes: no long-order chain at \"") +
                           OrderSystem::LongOrdersConfigData::kAddress + "\"; the feature stays closed");
    // The invite is the map's: it stands on the home view, which the board and the views that
    // take the screen hide.
    auto* home = parts.homeView;
    LongOrderPrefabs::Build(*manager, parts.canvas, kPopupCanvasOrder + 1, home ? home->transform() : nullptr);
    // The story's tutorials point at the invite icon, the two popups and the card.
    Engine::GameObject* tutorials = Engine::GameObject::Create("LongOrderTutorials");
    LongOrderTutorialBuilder::Build(
        tutorials->transform(), LastBuiltOnCanvas<OrderRequestStartView>(parts),
        LastBuiltOnCanvas<OrderRequestAcceptedView>(parts), TutorialChatHooks());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
