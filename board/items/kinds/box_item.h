#pragma once

#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// A closed box that becomes a wrapped item when a merge beside it opens it; the opening arrives with
// the box items' behaviour.
class BoxItem : public RecordedCoreItem<Persistence::BoxItemPlayerData, CoreGame::ItemType::Box> {
public:
};

}  // namespace Orvyn::CoreGame
