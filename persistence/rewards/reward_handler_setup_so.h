#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"

namespace Orvyn::Persistence {

// One value handler of the reward store as the scene sets it up.
struct RewardHandlerSetup {
    // The handler's class: "CurrencyDataHandler", "EnergyDataHandler", "EventTicketDataHandler",
    // "TimeBoostersDataHandler", or one another subsystem registered with the builder.
    std::string handlerClass;
    // The key of the handler's entry in the reward record; a save key, never change it.
    std::string handlerKey;
    // The handler's component identifier ("None" for none).
    std::string componentId = "None";
    bool isSyncWithCloud = true;
    // The address of its RewardIdsSO.
    std::string rewardIds;
};

MZ_JSON_RECORD(RewardHandlerSetup, handlerClass, handlerKey, componentId, isSyncWithCloud, rewardIds)

// The reward store's handlers in their order (the order of initialisation and defaults).
class RewardHandlerSetupSO : public Engine::DataAsset {
public:
    std::vector<RewardHandlerSetup> handlers;

    MZ_JSON_RECORD_INTRUSIVE(RewardHandlerSetupSO, handlers)
};

}  // namespace Orvyn::Persistence
