#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "features/balloon_rise/mile_stone_data.h"
#include "foundation/conditions/base_data_conditions.h"

namespace Orvyn::Events::BalloonRise {

// One milestone set; dataId names it in the saved record. Its milestones are levels 1 to n in
// list order with ascending values (a set that is not is refused when the event's data asset
// loads it, so the look-ups below may rely on it).
class BalloonRiseMilestoneDataSO : public Engine::DataAsset {
public:
    // Whether the set may be chosen for a new window; a set without one is only chosen as the
    // default or by its id.
    std::shared_ptr<Foundation::BaseDataConditions> baseDataConditions;
    std::string dataId;
    std::vector<MileStoneData> mileStoneDataList;

    // None for 0 (and below) and past the last: "the last level plus one" tells that every
    // milestone is paid.
    const MileStoneData* GetMileStoneDataByMileStoneId(std::int32_t mileStoneId) const;
    // None for an empty set.
    const MileStoneData* LastMileStoneData() const;
    // The level of the last milestone, walking from the first, whose value the points reach;
    // 0 below the first.
    std::int32_t GetLastMileStoneLevelByProgressPoint(std::int32_t progressPoint) const;

    // Levels 1 to n in order, values ascending, at least one milestone; otherwise why not.
    std::string Defect() const;
};
MZ_JSON_RECORD(BalloonRiseMilestoneDataSO, baseDataConditions, dataId, mileStoneDataList)

}  // namespace Orvyn::Events::BalloonRise
