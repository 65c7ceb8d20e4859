#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "features/daily_tasks/daily_task_definitions.h"
#include "foundation/conditions/base_data_conditions.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Feature::DailyTask {

// One day's set: its tasks in display order, and the grand reward paid once
// grandRewardCollectCount tasks are claimed.
struct DailyTaskSetData {
    std::vector<std::shared_ptr<BaseNormalTask>> baseTasksList;
    std::vector<Foundation::RewardData> grandRewards;
    std::int32_t grandRewardCollectCount = 3;
};
MZ_JSON_RECORD(DailyTaskSetData, baseTasksList, grandRewards, grandRewardCollectCount)

// A family of day sets used in rotation while its condition passes; dataId names it in the save.
class DailyTaskSetDataSO : public Engine::DataAsset {
public:
    std::shared_ptr<Foundation::BaseDataConditions> baseDataConditions;
    std::string dataId;
    std::vector<DailyTaskSetData> dailyTaskSetDataList;

    // A missing condition passes.
    bool IsConditionPassed() const { return !baseDataConditions || baseDataConditions->IsConditionPassed(); }
};
MZ_JSON_RECORD(DailyTaskSetDataSO, baseDataConditions, dataId, dailyTaskSetDataList)

// The daily tasks' asset: the set families in the order they are tried, the one used when no
// condition passes, the two store products (the super pass buys the star-pass premium track
// and the daily-task premium together; the other the daily-task premium alone) and what the
// daily-task premium pays when bought. A file names the families by their data addresses; a
// scene may wire them directly instead (families, defaultFamily), which then wins.
class DailyTaskDataSO : public Engine::DataAsset {
public:
    std::vector<std::string> _dailyTaskDataSOs;
    std::string _defaultDailyTaskDataSO;
    CommonPurchaseSystem::IAPPurchaseDataRef iAPSuperPass;
    CommonPurchaseSystem::IAPPurchaseDataRef iAPSuperPassOnlyDailyTask;
    std::vector<Foundation::RewardData> IaprewardDatas;

    std::vector<Engine::Ref<DailyTaskSetDataSO>> families;
    Engine::Ref<DailyTaskSetDataSO> defaultFamily;

    // The wired families, else those of the addresses (an address that names none is logged
    // and left out).
    std::vector<Engine::Ref<DailyTaskSetDataSO>> Families() const;
    Engine::Ref<DailyTaskSetDataSO> DefaultFamily() const;
};
MZ_JSON_RECORD(DailyTaskDataSO, _dailyTaskDataSOs, _defaultDailyTaskDataSO, iAPSuperPass, iAPSuperPassOnlyDailyTask,
               IaprewardDatas)

}  // namespace Orvyn::Feature::DailyTask
