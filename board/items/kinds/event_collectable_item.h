#pragma once

#include <string>

#include "board/items/base_core_item.h"
#include "board/items/capabilities/i_collectable_item.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_storage_item.h"

namespace Orvyn::CoreGame {

// What a live event's collectable on the main board is: an item that merges along its chain,
// may be dragged and kept in the storage bar, and is collected; what collecting it does, and
// what a tap, a wrong drop and the storage bar do with it, arrive with its event. The kinds
// derive through RecordedCoreItem<Persistence::BaseItemPlayerData, Type, EventCollectableItem>
// and differ only in their item type.
class EventCollectableItem : public BaseCoreItem,
                             public StorageSystem::IStorageItem,
                             public IDraggable,
                             public IMergeableItem,
                             public ICollectableItem,
                             public IPointerSecondClick {
public:
    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override {}
    void OnExitStorage() override {}
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    void CollectItem() override {}
    void OnPointerSecondClick() override {}
};

}  // namespace Orvyn::CoreGame
