#include <string>

#include "analytics/data/sdk_snapshot_sources.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/food_truck/food_truck_data_manager.h"
#include "features/food_truck/food_truck_event_config.h"
#include "features/food_truck/food_truck_event_handler.h"
#include "features/food_truck/food_truck_event_so.h"
#include "foundation/utilities/bot_profile_data_so.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Events::FoodTruckEvent::FoodTruckEventHandler;
using Events::FoodTruckEvent::FoodTruckEventSO;

// The remote configuration's default value: exactly the list of rows the remote configuration
// would hand over (the authored row).
constexpr const char* kDefaultConfigAddress = "food_truck/FoodTruckEventConfig";
constexpr const char* kBotProfilesAddress = "food_truck/FoodTruckBotProfiles";

// The SDK's list of running events reads the food truck race under its tracking name; the
// feature sits above the analytics and cannot answer it itself.
class FoodTruckRunningEvent : public KestrunFramework::CustomBehaviour, public Analytics::IRunningEventSource {
public:
    std::string RunningEventName() const override { return FoodTruckEventHandler::kRunningEventName; }
    bool IsEventRunningNow() const override {
        const auto* handler = FindOne<FoodTruckEventHandler>();
        return handler && handler->IsEventRunningRightNow();
    }
};

}  // namespace

void AddFoodTruck(MainSceneParts& parts) {
    FoodTruckEventSO::RegisterType();
    Foundation::BotProfileDataSO::RegisterType();
    const Engine::Ref<FoodTruckEventSO> asset = Engine::DataAssets::Load<FoodTruckEventSO>(FoodTruckEventSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no food truck data at \"") + FoodTruckEventSO::kAddress +
                           "\"; the food truck event is off");
    const Engine::Ref<Foundation::BotProfileDataSO> bots =
        Engine::DataAssets::Load<Foundation::BotProfileDataSO>(kBotProfilesAddress);
    if (!bots)
        Engine::Log::Error(std::string("GameScenes: no bot profiles at \"") + kBotProfilesAddress +
                           "\"; the food truck's bots race without names or pictures");
    // Its record, which MainDataManager loads at the start.
    Service<Events::FoodTruckEvent::FoodTruckDataManager>(parts.services,
                                                          Events::FoodTruckEvent::FoodTruckDataManager::kDataId);
    auto* handler = Service<FoodTruckEventHandler>(parts.services, "FoodTruckEventHandler");
    handler->foodTruckEventSO = asset;
    handler->botProfileDataSO = bots;
    Service<FoodTruckRunningEvent>(parts.services, "FoodTruckRunningEvent");
    // Found by the remote configuration manager with the other configurations of the scene; it
    // writes the chosen row into the same data asset the handler reads.
    auto* config = Service<Events::FoodTruckEvent::FoodTruckEventConfig>(parts.services, "FoodTruckEventConfig");
    config->_foodTruckEventSO = asset;
    SetShippedDefault(*config, kDefaultConfigAddress, "the food truck event keeps its authored window");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
