#pragma once

#include "board/items/data/base_item_data_so.h"

namespace Orvyn::CoreGame {

// A collectable pays quantity of the currency its category id names; collectibleItemId is read
// by the side boards and by analytics only.
class CollectableItemDataSO : public BaseItemDataSO {
public:
    KestrunFramework::ComponentId collectibleItemId;
    std::int32_t quantity = 0;

    std::optional<std::vector<std::string>> SpawnItemList() const override { return std::nullopt; }
    // "Coins Level 2. Tap to collect 10 Coins."
    std::string GetDescription() const override {
        return ChainLevelText() + ". Tap to collect " + std::to_string(quantity) + " " + CategoryName() + ".";
    }
};
MZ_JSON_RECORD_DERIVED(CollectableItemDataSO, BaseItemDataSO, collectibleItemId, quantity)

}  // namespace Orvyn::CoreGame
