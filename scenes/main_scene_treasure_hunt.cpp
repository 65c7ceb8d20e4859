#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/treasure_hunt/treasure_hunt_all_set_so.h"
#include "features/treasure_hunt/treasure_hunt_data_manager.h"
#include "features/treasure_hunt/treasure_hunt_handler.h"
#include "features/treasure_hunt/treasure_hunt_reward_config.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::TreasureHunt::TreasureHuntAllSetSO;

// The remote configuration's default value: the shipped object (switched on, a low unlock).
constexpr const char* kDefaultConfigAddress = "treasure_hunt/TreasureHuntConfig";

}  // namespace

void AddTreasureHunt(MainSceneParts& parts) {
    TreasureHuntAllSetSO::RegisterType();
    const Engine::Ref<TreasureHuntAllSetSO> asset =
        Engine::DataAssets::Load<TreasureHuntAllSetSO>(TreasureHuntAllSetSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no treasure hunt data at \"") + TreasureHuntAllSetSO::kAddress +
                           "\"; the treasure hunt is off");
    // Its record, which MainDataManager loads at the start.
    Service<Feature::TreasureHunt::TreasureHuntDataManager>(parts.services,
                                                            Feature::TreasureHunt::TreasureHuntDataManager::kDataId);
    auto* handler = Service<Feature::TreasureHunt::TreasureHuntHandler>(parts.services, "TreasureHuntHandler");
    handler->_treasureHuntAllSetSO = asset;
    // Found by the remote configuration manager with the other configurations of the scene; it
    // writes into the asset the handler reads.
    auto* config = Service<RemoteConfig::TreasureHuntRewardConfig>(parts.services, "TreasureHuntRewardConfig");
    config->_treasureHuntAllSetSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "the treasure hunt keeps its data asset's values");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
