#pragma once

#include "economy/storage/slot_data.h"
#include "economy/storage/storage_slot_item_view.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::StorageSystem {

// One view of a model slot: the item picture it holds now and the slot it shows. A tap takes
// the slot's item to the board.
class BaseStorageSlotView : public KestrunFramework::CustomBehaviour, public Engine::IPointerClickHandler {
public:
    Engine::Ref<StorageSlotItemView> storageSlotItemView;
    SlotData* slotData = nullptr;

    void Init(SlotData* slot) { slotData = slot; }
    // Keeps the item view and puts it under this slot view.
    void UpdateReference(StorageSlotItemView* itemView);
    void RefreshView();
    void SetItemView();
    void OnRemoveItem();
    // Takes the slot's item out of the storage (a drag starting on the slot).
    IStorageItem* RemoveStorageItem();

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    virtual void OnRemoveClick() = 0;

protected:
    // The board cannot take the item: a toast at the slot and the board's shake.
    void ShowGridFull() const;
};

// A slot of the storage screen's grid.
class MainStorageSlotView : public BaseStorageSlotView {
public:
    Engine::Ref<Engine::GameObject> unlockParticle;
    void OnRemoveClick() override;
};

// A slot of the storage bar under the board.
class MiniStorageSlotView : public BaseStorageSlotView {
public:
    void OnRemoveClick() override;
};

}  // namespace Orvyn::CoreGame::StorageSystem
