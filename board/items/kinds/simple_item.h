#pragma once

#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_servable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// An ordinary chain item. Serving, the storage bar, selling, deleting and the tick marks arrive with
// the simple items' behaviour; until then the capability calls do nothing beyond keeping the
// order's ready flag.
class SimpleItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::Simple>,
                   public OrderSystem::IServableItem,
                   public StorageSystem::IStorageItem,
                   public IDraggable,
                   public IMergeableItem,
                   public ::ISellableItem,
                   public ::IDeleteable,
                   public IDragStart {
public:
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    bool IsReady() const override { return _isReady; }
    void OnItemReadyToServe(bool isReady) override { _isReady = isReady; }
    void OnItemServed() override {}
    void OnAfterItemServed() override {}
    void OnEnterStorage() override {}
    void OnExitStorage() override {}
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    void OnSellItem() override {}
    void OnUndoSellItem() override {}
    void OnDeleteItem() override {}
    void OnUndoDeleteItem() override {}
    void OnStartDrag() override {}
    // Leaves the servable items first, so the orders stop counting it.
    void DestroyItem() override;

protected:
    // Also lists the item with the servable items, which marks it ready when an order wants it.
    void JoinRegistries() override;

private:
    bool _isReady = false;
};

}  // namespace Orvyn::CoreGame
