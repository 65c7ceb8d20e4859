#pragma once

#include <cstdint>

#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/time/date_time.h"
#include "foundation/tasks/task_records.h"

namespace Orvyn::Feature::BonusBank {

// The vault as saved ("BonusBankDataManager"): JSON keys are the field names, in this order.
// taskPlayerData is the fill task: its id, the events per fill step, the progress towards the
// next step and the reward one step adds; its state and recurring fields stay at their
// defaults. endTime is the end of the claim window, MinValue while none runs.
struct BonusBankPlayerData {
    bool isFirstRewardClaime = false;
    std::int32_t iapPurchaseCount = 0;
    std::int32_t maxRewardCount = 0;
    std::int32_t collectedRewardCount = 0;
    Foundation::TaskPlayerData taskPlayerData;
    Engine::DateTime endTime = Engine::DateTime::MinValue();
    bool isFeatureEnd = false;
    bool CanShowPopup = false;
};
MZ_JSON_RECORD(BonusBankPlayerData, isFirstRewardClaime, iapPurchaseCount, maxRewardCount, collectedRewardCount,
               taskPlayerData, endTime, isFeatureEnd, CanShowPopup)

}  // namespace Orvyn::Feature::BonusBank
