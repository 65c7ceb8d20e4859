#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"

namespace Orvyn::Feature::PoolParty {

// One row of pool party's remote value (a JSON list of rows chosen by "ABTestType"). The keys are
// the field names, read without regard to case; a key the row lacks takes the default below.
struct PoolPartyRemoteConfigData {
    // The row's variant ("CONTROL", "AB1", ...).
    std::string ABTestType;
    bool isEnabled = true;
    std::int32_t unlockLevel = 5;
    std::int32_t unlockDay = 2;
    std::int32_t durationInHour = 6;
    // Tier groups joined by "&", the tiers of a group by "_".
    std::string npUserTier = "4_5_2&2_3_5&5_6_7&1_2_3&2_2_2&_1&3_4_5";
    std::string pUserTier = "4_5_2&2_3_5&5_6_7&1_2_3&1_1_1&3_4_5";
    // Minutes per milestone joined by "&".
    std::string ordersTime = "10&20&10&10&10&10&10";
    std::int32_t energyRewardCount = 500;
    // The winners' range, minimum and maximum joined by "_".
    std::string pWinner = "40_60";
    std::string npWinner = "15_25";
    std::int32_t cooldownHours = 24;
    std::int32_t countdownTimer = 1;
    // Milestone counts joined by "_".
    std::string autoTriggerLevels = "1_2_3_4_5_6_7";
    std::int32_t autoTriggerDayEnergy = 10;
};
MZ_JSON_RECORD(PoolPartyRemoteConfigData, ABTestType, isEnabled, unlockLevel, unlockDay, durationInHour, npUserTier,
               pUserTier, ordersTime, energyRewardCount, pWinner, npWinner, cooldownHours, countdownTimer,
               autoTriggerLevels, autoTriggerDayEnergy)

}  // namespace Orvyn::Feature::PoolParty
