#pragma once

#include "board/items/kinds/event_collectable_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// The dog rescue event's collectable.
class DogRescueItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::DogRescueCollectable,
                                              EventCollectableItem> {};

}  // namespace Orvyn::CoreGame
