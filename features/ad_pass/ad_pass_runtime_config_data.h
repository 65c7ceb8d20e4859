#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::AdPass {

// The advert pass's configuration as the SDK's runtime data gives it, JSON or colon form. The
// lists stay texts: reward tokens joined by '&', cooldowns by '&', milestones by '$'.
struct AdPassRuntimeConfigData {
    std::int32_t unlockLevel = 0;
    std::int32_t unlockDay = 0;
    // 1 on, 0 off; anything else is invalid.
    std::int32_t isEnable = 0;
    std::int32_t autoOpenCounter = 1;
    // Product type name, matched against the data asset's bindings; may be blank.
    std::string iapType;
    std::string rewardRoadItems;
    std::string rewardRoadCooldowns;
    std::string weeklyAdsMilestones;
    std::string weeklyAdsRewards;
};
MZ_JSON_RECORD(AdPassRuntimeConfigData, unlockLevel, unlockDay, isEnable, autoOpenCounter, iapType, rewardRoadItems,
               rewardRoadCooldowns, weeklyAdsMilestones, weeklyAdsRewards)

}  // namespace Orvyn::Feature::AdPass
