#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/treasure_hunt/treasure_hunt_data.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame::RemoteConfig {

// The treasure hunt's remote value: one JSON object. A key it lacks keeps the data asset's value.
struct TreasureHuntRewardConfigData {
    bool isEnable = false;
    std::int32_t unlockAt = 8;
    // Hours after the day's midnight at which the offer refreshes.
    std::int32_t refreshInterval = 24;
};
MZ_JSON_RECORD(TreasureHuntRewardConfigData, isEnable, unlockAt, refreshInterval)

// Record shapes of the configuration's namespace that no operation of the feature reads.
struct CardRewardDataConfig {
    std::string rewardId;
    std::int32_t quantity = 0;

    CardRewardDataConfig() = default;
    explicit CardRewardDataConfig(const Foundation::RewardData& reward)
        : rewardId(reward.rewardId.stringId), quantity(reward.quantity) {}
};
MZ_JSON_RECORD(CardRewardDataConfig, rewardId, quantity)

struct CardDataConfig {
    Feature::TreasureHunt::TreasureHuntPurchaseType purchaseType = Feature::TreasureHunt::TreasureHuntPurchaseType::Free;
    std::vector<CardRewardDataConfig> rewards;
};
MZ_JSON_RECORD(CardDataConfig, purchaseType, rewards)

struct SetRewardData {
    std::vector<CardDataConfig> cards;
};
MZ_JSON_RECORD(SetRewardData, cards)

}  // namespace Orvyn::CoreGame::RemoteConfig
