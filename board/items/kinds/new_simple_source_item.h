/*
 * Joins a stored generator record to the board's drag, merge, tap, sale and storage interfaces, so
 * code that casts an item to one of them finds this kind too. Loading, saving and the asset come
 * from RecordedCoreItem, and the interaction handlers declared here have empty bodies, so calling
 * them changes neither the record nor the board.
 */
#pragma once

#include "board/items/capabilities/i_drag_end.h"
#include "board/items/capabilities/i_drag_start.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/capabilities/i_sellable_item.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// The weighted generator; production, cooldown and statistics arrive with the weighted generator.
// It is not deleteable: its delete is a plain operation bound to the info bar's button.
class NewSimpleSourceItem : public RecordedCoreItem<Persistence::SimpleSourcePlayerData, CoreGame::ItemType::Source>,
                            public StorageSystem::IStorageItem,
                            public IDraggable,
                            public IMergeableItem,
                            public IPointerSecondClick,
                            public ::ISellableItem,
                            public IDragStart,
                            public IDragEnd {
public:
    // The qualified call picks the base's version; an unqualified one would call this override
    // again without end.
    std::string ItemId() const override { return BaseItem::ItemId(); }
    // Writes the record as text, which RecordedCoreItem::LoadItem reads back.
    std::string GetData() const override { return RecordedCoreItem::GetData(); }
    void OnEnterStorage() override {}
    void OnExitStorage() override {}
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    void OnPointerSecondClick() override {}
    void OnSellItem() override {}
    void OnUndoSellItem() override {}
    void OnStartDrag() override {}
    void OnEndDrag() override {}
    void OnDeleteItem() {}
};

}  // namespace Orvyn::CoreGame
