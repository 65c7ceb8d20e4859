/*
 * Condenses a cloud copy into the few values the player compares when choosing between the copies.
 * DeserializeServerData gathers level, area and rewards from separate entries of the map, and a
 * missing entry affects only its own values.
 */
#include "persistence/cloud/server_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/gameplay/core_game_play_data.h"
#include "persistence/legacy/legacy_game_data.h"
#include "persistence/rewards/reward_data_manager_data_migrator.h"
#include "persistence/rewards/serialize_utility.h"

namespace Orvyn::Persistence {

// Tries the current record first, then the legacy one, and ends at level 1. A current record that
// cannot be read or has no level data also falls through to the legacy entry.
std::int32_t CloudDataSummary::GetCoreGameLevelNo(const CloudDataMap& serverDataDict, const std::string& coreGameId) {
    const auto& service = Foundation::JsonSerializationService::Service();
    if (auto it = serverDataDict.find(CoreGamePlayDataManagerId); it != serverDataDict.end()) {
        std::optional<CoreGamePlayData> core = SerializeUtility::DeserializeObject<CoreGamePlayData>(it->second, service);
        if (core && core->levelData) return core->levelData->levelNo;
    }
    if (auto it = serverDataDict.find(LegacyGamePlayDataManagerId); it != serverDataDict.end()) {
        auto games = SerializeUtility::DeserializeObject<LegacyGameDataMap>(it->second, service);
        if (games && games->contains(coreGameId)) {
            // The level data inside a legacy game entry is serialized text of its own, so it takes
            // a second decoding step.
            auto level = SerializeUtility::DeserializeObject<LevelPlayerData>(games->at(coreGameId).levelData);
            if (level) return level->levelNo;
        }
    }
    return 1;
}

std::string CloudDataSummary::GetAreaId(const CloudDataMap& serverDataDict, const ServerDataKeys& keys) {
    auto it = serverDataDict.find(keys.areaDataId);
    if (it == serverDataDict.end()) return keys.defaultAreaId;
    // Parsing with exceptions off turns malformed text into a discarded value. That fails the
    // object test below, so damaged data ends at the default area.
    const nlohmann::json area = nlohmann::json::parse(it->second, nullptr, false);
    if (area.is_object()) {
        auto id = area.find("currentAreaId");
        // An empty id is repaired to the first area, as the area record itself does.
        if (id != area.end() && id->is_string() && !id->get<std::string>().empty()) return id->get<std::string>();
    }
    return keys.defaultAreaId;
}

ServerData CloudDataSummary::DeserializeServerData(const CloudDataMap& serverDataDict, const ServerDataKeys& keys) {
    for (const auto& [key, value] : serverDataDict) Engine::Log::Error(key + " : " + value);
    ServerData data;
    data.level = GetCoreGameLevelNo(serverDataDict, keys.coreGameId);
    data.area = GetAreaId(serverDataDict, keys);
    // Without this entry the three amounts keep the initial values of ServerData.
    if (auto it = serverDataDict.find(keys.dataManagerId); it != serverDataDict.end()) {
        // Coins and gems are looked up under the same currency key and differ only in their id;
        // energy has a key of its own.
        data.coin = RewardDataManagerDataMigrator::GetRewardValue(it->second, keys.currency, keys.coinId);
        data.gems = RewardDataManagerDataMigrator::GetRewardValue(it->second, keys.currency, keys.gemId);
        data.energy = RewardDataManagerDataMigrator::GetRewardValue(it->second, keys.energy, keys.energyId);
    }
    return data;
}

}  // namespace Orvyn::Persistence
