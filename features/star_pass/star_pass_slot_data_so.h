#pragma once

#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/star_pass/star_pass_card_data.h"

namespace Orvyn::Feature::StarPass {

// The ladder of one pass id, its cards in level order; written in place in the star pass data
// asset's list of ladders.
struct StarPassSlotDataSo {
    std::string starPassId;
    std::vector<StarPassCardData> starPassCardDatas;
};
MZ_JSON_RECORD(StarPassSlotDataSo, starPassId, starPassCardDatas)

}  // namespace Orvyn::Feature::StarPass
