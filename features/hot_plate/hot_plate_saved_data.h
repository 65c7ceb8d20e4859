#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::HotPlate {

// The feature's one saved value ("HotPlateDataManager"; the legacy preference
// "HotPlateSavedData" had the same key).
struct HotPlateSavedData {
    // The free run is available once the game clock is later than this.
    Engine::DateTime nextFreeHotPlateAvailableTime;
};
MZ_JSON_RECORD(HotPlateSavedData, nextFreeHotPlateAvailableTime)

// The run in progress, in memory only: leaving the application ends it without payment.
struct HotPlateCurrentData {
    std::int32_t roundNumber = 0;
    std::int32_t fishCount = 0;
    std::int32_t gemReviveCount = 0;
    std::int32_t adReviveCount = 0;
    // Rounds 1 to safeRoundCount never give the fish.
    std::int32_t safeRoundCount = 0;
    // The pot: one entry per reward id, quantities summed; "Coin", "Gem" and "Energy" in front.
    std::vector<Foundation::RewardData> rewardDataList;
};

}  // namespace Orvyn::Feature::HotPlate
