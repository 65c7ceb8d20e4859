#pragma once

#include "board/items/capabilities/i_deleteable.h"
#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/static_source_player_data.h"

namespace Orvyn::CoreGame {

// A generator that releases bags of items with a cool-down between them; the release and the
// cool-down arrive with the static sources. Its wrapped and automatic forms derive from it.
class StaticSimpleSourceItem : public RecordedCoreItem<StaticSourcePlayerData, CoreGame::ItemType::StaticSimpleSource>,
                               public IDraggable,
                               public IPointerSecondClick,
                               public IMergeableItem,
                               public ::ISellableItem,
                               public ::IDeleteable,
                               public IDragStart,
                               public IDragEnd,
                               public StorageSystem::IStorageItem {
public:
    std::string ItemId() const override { return BaseItem::ItemId(); }
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    void OnPointerSecondClick() override {}
    void OnSellItem() override {}
    void OnUndoSellItem() override {}
    void OnDeleteItem() override {}
    void OnUndoDeleteItem() override {}
    void OnStartDrag() override {}
    void OnEndDrag() override {}
    void OnEnterStorage() override {}
    void OnExitStorage() override {}
};

}  // namespace Orvyn::CoreGame
