#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/tile_breaker/tile_breaker_data_records.h"
#include "foundation/conditions/base_data_conditions.h"

namespace Orvyn::Feature::TileBreaker {

// A gift table: one cloche per board, in board order, for the players its condition admits.
struct TileBreakerGiftRewardDataSO {
    std::shared_ptr<Foundation::BaseDataConditions> baseDataConditions;
    std::string dataId;
    std::vector<TileBreakerGiftRewardData> giftRewardDataList;

    // The gift of the board index; null outside the table.
    const TileBreakerGiftRewardData* GetGiftRewardData(std::int32_t giftIndex) const;
    // No condition admits everyone.
    bool IsConditionPassed() const { return !baseDataConditions || baseDataConditions->IsConditionPassed(); }
};
MZ_JSON_RECORD(TileBreakerGiftRewardDataSO, baseDataConditions, dataId, giftRewardDataList)

}  // namespace Orvyn::Feature::TileBreaker
