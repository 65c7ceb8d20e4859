#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/json_record.h"
#include "engine/json/ordered_map.h"

namespace Orvyn::Persistence {

// One board's record in the older layout; member names as they were stored. The three texts
// are JSON texts of their own (storage record, cell map, level record); the welcome-back
// queues are nested objects, carried as they are.
struct GameData {
    std::string storageData;
    std::string BoardData;
    std::string levelData;
    std::optional<Engine::JsonDetail::Json> welcomeBackDayOrderData;
    std::optional<Engine::JsonDetail::Json> welcomeBackSessionOrderData;

    // Whether any part holds something.
    bool HasGameData() const {
        return !levelData.empty() || !BoardData.empty() || !storageData.empty() || welcomeBackDayOrderData.has_value() ||
               welcomeBackSessionOrderData.has_value();
    }
};
MZ_JSON_RECORD(GameData, storageData, BoardData, levelData, welcomeBackDayOrderData, welcomeBackSessionOrderData)

// The wrapper a legacy record could arrive in: each member a legacy record text of its own.
struct LegacyPlayerGameSaveData {
    std::string sync;
    std::string nonSync;
};
MZ_JSON_RECORD(LegacyPlayerGameSaveData, sync, nonSync)

using LegacyGameDataMap = Engine::OrderedMap<std::string, GameData>;

// What is kept on disk of the legacy boards until each owner has taken its part.
struct KeptLegacyGameData {
    LegacyGameDataMap sync;
    LegacyGameDataMap nonSync;
};
MZ_JSON_RECORD(KeptLegacyGameData, sync, nonSync)

}  // namespace Orvyn::Persistence
