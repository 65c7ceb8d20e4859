/*
 * Joins the breakable generator's saved record to the storage, sale, drag, tap and delete
 * interfaces; its identity, data and transform come from the base classes, and the event hooks
 * leave the item's state as it is.
 */
#pragma once

#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// A generator that breaks once its stacks are used; never merged. Its stacks and break arrive with
// the breakable generator.
class BreakableSourceItem
    : public RecordedCoreItem<Persistence::BreakableSourcePlayerData, CoreGame::ItemType::Breakable>,
      public StorageSystem::IStorageItem,
      public ::ISellableItem,
      public IDraggable,
      public IPointerSecondClick,
      public IDragStart,
      public IDragEnd,
      public ::IDeleteable {
public:
    // The qualified call matters here and in GetData: an unqualified one would call this override
    // again without end.
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void OnEnterStorage() override {}
    void OnExitStorage() override {}
    // Neither the sale nor its undo touches the record here, so there is nothing for the undo to
    // restore.
    void OnSellItem() override {}
    void OnUndoSellItem() override {}
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    // A second tap releases nothing and spends no charge.
    void OnPointerSecondClick() override {}
    void OnStartDrag() override {}
    void OnEndDrag() override {}
    void OnDeleteItem() override {}
    void OnUndoDeleteItem() override {}
};

}  // namespace Orvyn::CoreGame
