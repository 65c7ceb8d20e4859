#pragma once

#include "board/items/kinds/event_collectable_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// The balloon rise event's collectable.
class BalloonItem
    : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::Balloon, EventCollectableItem> {};

}  // namespace Orvyn::CoreGame
