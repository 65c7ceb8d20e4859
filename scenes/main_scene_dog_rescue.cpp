#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "features/dog_rescue/core_game_event_animation_handler.h"
#include "features/dog_rescue/core_game_event_token_flight_prefab.h"
#include "features/dog_rescue/dog_rescue_config.h"
#include "features/dog_rescue/dog_rescue_data_manager.h"
#include "features/dog_rescue/dog_rescue_event_data_so.h"
#include "features/dog_rescue/dog_rescue_event_handler.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using MetaGame::DogRescue::DogRescueEventDataSO;
using MetaGame::DogRescue::DogRescueEventHandler;

// The remote configuration's default value: exactly the value the remote configuration would
// hand over (the authored window).
constexpr const char* kDefaultConfigAddress = "dog_rescue/DogRescueConfig";

}  // namespace

void AddDogRescue(MainSceneParts& parts) {
    DogRescueEventDataSO::RegisterType();
    const Engine::Ref<DogRescueEventDataSO> asset =
        Engine::DataAssets::Load<DogRescueEventDataSO>(DogRescueEventDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no dog rescue data at \"") + DogRescueEventDataSO::kAddress +
                           "\"; dog rescue is off");
    // Its record, which MainDataManager loads at the start.
    Service<MetaGame::DogRescue::DogRescueDataManager>(parts.services,
                                                       MetaGame::DogRescue::DogRescueDataManager::kDataId);
    // Registers its own start-up, level and board rows when it wakes.
    auto* handler = Service<DogRescueEventHandler>(parts.services, "DogRescueEventHandler");
    handler->dogRescueEventDataSO = asset;
    handler->pictureParent = parts.canvas;
    // Found by the remote configuration manager with the other configurations of the scene.
    auto* config = Service<RemoteConfig::DogRescueConfig>(parts.services, "DogRescueConfig");
    config->dogRescueEventDataSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "dog rescue is off");

    // The token flights draw on the popup canvas, over the board and its order strip.
    Engine::GameObject* flights = Engine::GameObject::CreateWith<Engine::RectTransform>("CoreGameEventAnimationHandler",
                                                                                          parts.canvas);
    auto* rect = static_cast<Engine::RectTransform*>(flights->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* animations = flights->AddComponent<MetaGame::DogRescue::CoreGameEventAnimationHandler>();
    animations->id = KestrunFramework::ComponentId("CoreGameEventAnimationHandler");
    animations->dogRescueEventAnimation = MetaGame::DogRescue::CoreGameEventTokenFlightPrefab::Register();
    // Balloon rise's balloons fly through the same handler, to the balloon widget on the board.
    animations->balloonRiseEventAnimation = MetaGame::DogRescue::CoreGameEventTokenFlightPrefab::RegisterBalloonRise();
}

}  // namespace Orvyn::CoreGame::MainSceneContent
