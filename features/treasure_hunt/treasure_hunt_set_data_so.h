#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "features/treasure_hunt/treasure_hunt_data.h"
#include "foundation/conditions/base_data_conditions.h"

namespace Orvyn::Feature::TreasureHunt {

// A list of sets offered one a day in order, then again from the first; its condition decides
// whether it applies to the player, and dataId names it in the saved record.
class TreasureHuntSetDataSO : public Engine::DataAsset {
public:
    std::shared_ptr<Foundation::BaseDataConditions> baseDataConditions;
    std::string dataId;
    std::vector<TreasureHuntSetData> treasureHuntSetDatas;

    std::int32_t SetCount() const { return static_cast<std::int32_t>(treasureHuntSetDatas.size()); }
};
MZ_JSON_RECORD(TreasureHuntSetDataSO, baseDataConditions, dataId, treasureHuntSetDatas)

}  // namespace Orvyn::Feature::TreasureHunt
