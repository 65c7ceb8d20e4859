#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "foundation/conditions/base_data_conditions.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::MetaGame::DogRescue {

// One goal: the tokens that fill it and everything its claim pays.
struct DogRescueEventGoalData {
    std::int32_t goalCount = 0;
    std::vector<Foundation::RewardData> rewardDatas;
};
MZ_JSON_RECORD(DogRescueEventGoalData, goalCount, rewardDatas)

// One goal set, filled in order; dataId names it in the saved record. A set holds at least one
// goal (an empty one is refused when the data asset loads it).
class DogRescueEventGoalDataSO : public Engine::DataAsset {
public:
    // Whether the set may be chosen for a new window; a set without one is only chosen as the
    // default or by its id.
    std::shared_ptr<Foundation::BaseDataConditions> baseDataConditions;
    std::string dataId;
    std::vector<DogRescueEventGoalData> eventGoalDatas;

    std::int32_t GoalCount() const { return static_cast<std::int32_t>(eventGoalDatas.size()); }
    // The goal at the index; the last goal at or past the end (and the first before it). None
    // only for an empty set.
    const DogRescueEventGoalData* GetEventGoalData(std::int32_t index) const {
        if (eventGoalDatas.empty()) return nullptr;
        if (index < 0) index = 0;
        if (index >= GoalCount()) return &eventGoalDatas.back();
        return &eventGoalDatas[static_cast<std::size_t>(index)];
    }
    const DogRescueEventGoalData* GetLastEventGoalData() const {
        return eventGoalDatas.empty() ? nullptr : &eventGoalDatas.back();
    }
};
MZ_JSON_RECORD(DogRescueEventGoalDataSO, baseDataConditions, dataId, eventGoalDatas)

}  // namespace Orvyn::MetaGame::DogRescue
