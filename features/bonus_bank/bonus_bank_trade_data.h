#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json_record.h"
#include "foundation/tasks/task_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Feature::BonusBank {

// One vault: its size for each shop experiment group and the counting task that fills it
// (the task's id, the events per fill step, and the reward one step adds).
struct TradeData {
    std::int32_t maxRewardCount = 0;
    std::int32_t maxRewardCountShopAB1 = 0;
    std::int32_t maxRewardCountShopAB2 = 0;
    std::int32_t maxRewardCountShopAB3 = 0;
    Foundation::TaskData taskData;

    // The size for the group ("CONTROL", "AB1", "AB2", "AB3"); any other group takes the
    // control size.
    std::int32_t MaxRewardCount(const std::string& shopConfigType) const;
};
MZ_JSON_RECORD(TradeData, maxRewardCount, maxRewardCountShopAB1, maxRewardCountShopAB2, maxRewardCountShopAB3, taskData)

// A paid vault: the length of the claim window once it is full, and the store product that
// claims it.
struct IAPTradeData : TradeData {
    std::int32_t claimTimeInSeconds = 0;
    CommonPurchaseSystem::IAPPurchaseDataRef iAPPurchaseDataSO;
};
MZ_JSON_RECORD(IAPTradeData, maxRewardCount, maxRewardCountShopAB1, maxRewardCountShopAB2, maxRewardCountShopAB3,
               taskData, claimTimeInSeconds, iAPPurchaseDataSO)

}  // namespace Orvyn::Feature::BonusBank
