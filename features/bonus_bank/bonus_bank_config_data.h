#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/tasks/task_records.h"

namespace Orvyn::CoreGame::RemoteConfig {

// The bonus bank's remote value, one JSON object; keys are the field names.
struct TradeDataConfigData {
    std::int32_t maxRewardCount = 0;
    std::int32_t maxRewardCountShopAB1 = 0;
    std::int32_t maxRewardCountShopAB2 = 0;
    std::int32_t maxRewardCountShopAB3 = 0;
    Foundation::TaskConfigData taskConfigData;
};
MZ_JSON_RECORD(TradeDataConfigData, maxRewardCount, maxRewardCountShopAB1, maxRewardCountShopAB2, maxRewardCountShopAB3,
               taskConfigData)

struct IAPTradeDataConfigData : TradeDataConfigData {
    std::int32_t claimTimeInSeconds = 0;
};
MZ_JSON_RECORD(IAPTradeDataConfigData, maxRewardCount, maxRewardCountShopAB1, maxRewardCountShopAB2,
               maxRewardCountShopAB3, taskConfigData, claimTimeInSeconds)

// claimTimeInSeconds at the top is part of the value's schema and read by nothing: each paid
// trade has its own.
struct BonusBankConfigData {
    bool isBonusBankEnabled = false;
    std::int32_t unlockLevel = 0;
    TradeDataConfigData freeRewardData;
    std::vector<IAPTradeDataConfigData> iapRewardData;
    std::int32_t claimTimeInSeconds = 0;
};
MZ_JSON_RECORD(BonusBankConfigData, isBonusBankEnabled, unlockLevel, freeRewardData, iapRewardData, claimTimeInSeconds)

}  // namespace Orvyn::CoreGame::RemoteConfig
