#pragma once

#include <cstdint>
#include <string>

#include "persistence/cloud/i_cloud_service.h"

namespace Orvyn::Persistence {

// The summary of a cloud copy that the choice popup shows beside this device's progress.
struct ServerData {
    std::int32_t level = 1;
    std::int32_t coin = 0;
    std::int32_t gems = 0;
    std::int32_t energy = 0;
    std::string area;
};

// Where the summary's values sit in a cloud copy (the view's editor ids).
struct ServerDataKeys {
    std::string coinId = "Coin";
    std::string gemId = "Gem";
    std::string energyId = "Energy";
    // The area manager's and the reward data manager's save ids.
    std::string areaDataId = "GameAreaDataManager";
    std::string dataManagerId = "RewardDataManager";
    // The core game's key in the legacy game data.
    std::string coreGameId = "Core";
    // The handler records of the reward data that hold the currencies and the energy.
    std::string currency = "Currency";
    std::string energy = "EnergySystemEnergy";
    // Shown for a copy without an area record (the area a new player starts in).
    std::string defaultAreaId = "A1";
};

struct CloudDataSummary {
    static constexpr const char* LegacyGamePlayDataManagerId = "GamePlayDataManager";
    static constexpr const char* CoreGamePlayDataManagerId = "CoreGamePlayDataManager";

    // Never fails: a missing or unreadable part shows level 1, 0 or the default area.
    static ServerData DeserializeServerData(const CloudDataMap& serverDataDict, const ServerDataKeys& keys);
    static std::int32_t GetCoreGameLevelNo(const CloudDataMap& serverDataDict, const std::string& coreGameId);
    static std::string GetAreaId(const CloudDataMap& serverDataDict, const ServerDataKeys& keys);
};

}  // namespace Orvyn::Persistence
