#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json_record.h"
#include "features/tile_breaker/tile_breaker_data_records.h"
#include "foundation/tasks/task_id.h"

namespace Orvyn::Feature::TileBreaker {

// The energy-to-hammer tables: the first app session of the day pays by its own table, later
// sessions by the other. Each table holds ascending totals.
class EnergySpendTaskData {
public:
    Foundation::TaskID taskID = Foundation::TaskID::ItemSpawnByEnergy;
    std::vector<EnergySpendHammerData> firstSessionEnergySpendHammerDataList;
    std::vector<EnergySpendHammerData> otherSessionEnergySpendHammerDataList;

    // The hammers a running total pays. Only exact hits pay: the first row whose total equals
    // it; at or below the last row's total nothing else does; past the table every further step
    // (the last two rows' difference, or the one row's total) repeats the last row's hammers.
    // An empty table pays nothing.
    std::int32_t GetEnegySpendWiseHammerCount(std::int32_t sessionCount, std::int32_t energySpendCount) const;
};
MZ_JSON_RECORD(EnergySpendTaskData, taskID, firstSessionEnergySpendHammerDataList, otherSessionEnergySpendHammerDataList)

}  // namespace Orvyn::Feature::TileBreaker
