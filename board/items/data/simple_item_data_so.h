#pragma once

#include "board/items/data/base_item_data_so.h"

namespace Orvyn::CoreGame {

// An ordinary chain item; selling it pays sellingCost.
class SimpleItemDataSO : public BaseItemDataSO {
public:
    Foundation::RewardData sellingCost;

    std::optional<std::vector<std::string>> SpawnItemList() const override { return std::nullopt; }
    // "Pizza Level 3."
    std::string GetDescription() const override { return ChainLevelText() + "."; }
};
MZ_JSON_RECORD_DERIVED(SimpleItemDataSO, BaseItemDataSO, sellingCost)

}  // namespace Orvyn::CoreGame
