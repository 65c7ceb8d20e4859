#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Persistence {

// The saved form of an order the game made itself (the welcome-back batches): its id, the
// customer as an integer, the requested item ids and the rewards.
struct OrderPlayerData {
    std::string orderId;
    std::int32_t customerType = 0;
    std::vector<std::string> itemIds;
    std::vector<Foundation::RewardPlayerData> rewardDatas;
};

MZ_JSON_RECORD(OrderPlayerData, orderId, customerType, itemIds, rewardDatas)

}  // namespace Orvyn::Persistence
