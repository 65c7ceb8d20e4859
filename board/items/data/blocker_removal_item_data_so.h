/*
 * Adds one stored description text to the base item and hands it back unchanged; its spawn list is
 * nullopt, so it names no items to produce.
 */
#pragma once

#include "board/items/data/base_item_data_so.h"

namespace Orvyn::CoreGame {

// The daily puzzle's blocker removal item.
class BlockerRemovalItemDataSO : public BaseItemDataSO {
public:
    std::string description;

    std::optional<std::vector<std::string>> SpawnItemList() const override { return std::nullopt; }
    std::string GetDescription() const override { return description; }
};
MZ_JSON_RECORD_DERIVED(BlockerRemovalItemDataSO, BaseItemDataSO, description)

}  // namespace Orvyn::CoreGame
