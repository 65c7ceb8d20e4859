#pragma once

#include "economy/storage/storage_slot_views.h"
#include "engine/core/ref.h"

namespace Orvyn::CoreGame::StorageSystem {

// The two views of one model slot: in the storage screen's grid and on the storage bar.
class StorageSlot {
public:
    Engine::Ref<MainStorageSlotView> mainStorageSlotView;
    Engine::Ref<MiniStorageSlotView> miniStorageSlotView;

    // Both views show their model slot's item.
    void SetItemView();
    void RemoveItem();
    void Refresh();
    void UpdateReference(StorageSlotItemView* miniItemView, StorageSlotItemView* mainItemView);
    // Adopts the other slot's two item views.
    void UpdateReference(const StorageSlot& other);
    StorageSlotItemView* MiniItemView() const;
    StorageSlotItemView* MainItemView() const;
    // Empty while the bar's picture is not shown.
    bool IsEmpty() const;
};

}  // namespace Orvyn::CoreGame::StorageSystem
