#pragma once

#include <cstdint>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame::RemoteConfig {

// Merge mania's remote configuration: one JSON object (no A/B rows), keys the field names. The
// weekly window opens on startDay (0 Sunday to 6 Saturday) at startOffset hours after midnight
// of the game clock's local time and lasts duration hours.
struct MergeManiaConfigData {
    bool isEnable = false;
    // The core-game level from which the player takes part.
    std::int32_t unlockLevel = 0;
    std::int32_t startDay = 0;
    float startOffset = 0.0f;
    float duration = 0.0f;
};
MZ_JSON_RECORD(MergeManiaConfigData, isEnable, unlockLevel, startDay, startOffset, duration)

}  // namespace Orvyn::CoreGame::RemoteConfig
