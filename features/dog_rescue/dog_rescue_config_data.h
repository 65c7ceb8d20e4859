#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::CoreGame::RemoteConfig {

// One row of dog rescue's remote value, a JSON list of rows chosen by A/B variant; keys are the
// field names ("ABTestType" read without regard to case). The weekly window opens on startDay
// (0 Sunday to 6 Saturday) at startOffset hours after midnight of the game clock's local time
// and lasts duration hours.
struct DogRescueConfigData {
    std::string ABTestType;
    bool isEnable = false;
    // The core-game level from which the event runs for the player.
    std::int32_t unlockLevel = 0;
    std::int32_t startDay = 0;
    float startOffset = 0.0f;
    float duration = 0.0f;
};
MZ_JSON_RECORD(DogRescueConfigData, ABTestType, isEnable, unlockLevel, startDay, startOffset, duration)

}  // namespace Orvyn::CoreGame::RemoteConfig
