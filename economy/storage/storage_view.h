#pragma once

#include <cstdint>
#include <vector>

#include "economy/storage/storage_handler.h"
#include "economy/storage/storage_purchase_data_so.h"
#include "economy/storage/storage_slot.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {
class BaseItem;
}

namespace Orvyn::CoreGame::StorageSystem {

class StorageMainView;
class StorageMiniView;

// Keeps the slot views of the storage bar and of the storage screen in step with the model:
// one pair of views per model slot, whose item pictures move with the items.
class StorageView : public KestrunFramework::CustomBehaviour {
public:
    std::vector<StorageSlot> storageSlotList;

    // Finds the bar and the screen, and forgets the views of a previous set-up.
    void Init();
    void GenerateSlots(const StorageHandler& slots);
    StorageSlot& GenerateSlot(SlotData& slot);
    // The item went into model slot `target` (the model has shifted already).
    void AddItemByIndex(std::int32_t target, BaseItem* item);
    void RemoveItem(std::int32_t index);
    void LoadItem(SlotData& slot);
    void RefreshStorage();
    void UpdateSingleSlotPurchaseUI(bool shown, std::int32_t cost);
    void SetIAPIconState(bool shown);
    void SetPackPopup(const StoragePackIAPOfferSO& offer);
    void HideMainView();
    // The storage button: opens the storage screen.
    void OnSearchClick();

    StorageMiniView* MiniView() const { return _storageMiniView.get(); }
    StorageMainView* MainView() const { return _storageMainView.get(); }

private:
    std::int32_t FirstEmptyPair() const;

    Engine::Ref<StorageMiniView> _storageMiniView;
    Engine::Ref<StorageMainView> _storageMainView;
};

}  // namespace Orvyn::CoreGame::StorageSystem
