/*
 * Looks through a weighted generator's level bands, either to gather the ids they can drop or to
 * find the band that serves a level.
 */
#include "board/generators/new_simple_source_item_data_so.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

std::vector<std::string> NewSimpleSourceItemDataSO::GetAllDropItemList() const {
    std::vector<std::string> ids;
    for (const ItemProbabilityData& band : itemProbabilityDatas)
        for (const ItemInfo& info : band.itemInfos)
            if (std::find(ids.begin(), ids.end(), info.itemId.stringId) == ids.end()) ids.push_back(info.itemId.stringId);
    return ids;
}

// The pointer aims into itemProbabilityDatas, so it holds while that vector is left unchanged;
// callers must test it for null.
const ItemProbabilityData* NewSimpleSourceItemDataSO::GetProbabilityDataByLevel(std::int32_t level) const {
    for (const ItemProbabilityData& band : itemProbabilityDatas)
        if (band.IsLevelInRange(level)) return &band;
    Engine::Log::Error(std::string(kNoBandError) + itemId.stringId + " level : " + std::to_string(level));
    return nullptr;
}

}  // namespace Orvyn::CoreGame
