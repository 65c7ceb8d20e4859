#pragma once

#include "board/items/kinds/static_simple_source_item.h"

namespace Orvyn::CoreGame {

// A bag generator whose items come out wrapped: the player merges or pays to open each.
class StaticWrapedSourceItem : public StaticSimpleSourceItem {
public:
    CoreGame::ItemType ItemType() const override { return CoreGame::ItemType::StaticWrappedSource; }
    // Made wrapped and flown out; a wrapped item is not reported as produced.
    void SpawnItemAtNearestCell(const std::string& itemId) override;
};

}  // namespace Orvyn::CoreGame
