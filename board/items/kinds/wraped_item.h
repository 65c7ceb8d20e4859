#pragma once

#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// The wrapped form of an item; paying to unwrap it arrives with the wrapped items' behaviour.
class WrapedItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::Wrapped>,
                   public IMergeableItem {
public:
};

}  // namespace Orvyn::CoreGame
