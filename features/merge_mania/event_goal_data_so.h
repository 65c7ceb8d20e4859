#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "foundation/conditions/base_data_conditions.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::MetaGame::MergeMania {

// One goal: the points that fill it and what reaching it pays.
struct EventGoalData {
    std::int32_t goalCount = 0;
    Foundation::RewardData rewardData;
};
MZ_JSON_RECORD(EventGoalData, goalCount, rewardData)

// One goal list, filled in order; dataId names it in the saved record.
class EventGoalDataSO : public Engine::DataAsset {
public:
    // Whether the list may be chosen for a new event; a list without one is only chosen as the
    // default or by its id.
    std::shared_ptr<Foundation::BaseDataConditions> baseDataConditions;
    std::string dataId;
    std::vector<EventGoalData> eventGoalDatas;

    std::int32_t GoalCount() const { return static_cast<std::int32_t>(eventGoalDatas.size()); }
    // The goal at the index; none before the first or past the last.
    const EventGoalData* GetEventGoalData(std::int32_t index) const {
        if (index < 0 || index >= GoalCount()) return nullptr;
        return &eventGoalDatas[static_cast<std::size_t>(index)];
    }
    // The last goal's reward; none for an empty list.
    std::optional<Foundation::RewardData> GetLastRewardData() const {
        if (eventGoalDatas.empty()) return std::nullopt;
        return eventGoalDatas.back().rewardData;
    }
};
MZ_JSON_RECORD(EventGoalDataSO, baseDataConditions, dataId, eventGoalDatas)

}  // namespace Orvyn::MetaGame::MergeMania
