#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_storage_item.h"
#include "board/items/kinds/i_game_storage_slots.h"
#include "contracts/neighbours/economy_services.h"
#include "economy/storage/storage_handler.h"
#include "economy/storage/storage_player_data.h"
#include "economy/storage/storage_purchase_data_so.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::StorageSystem {

class StorageView;

// The storage of the merge board: the row of slots, the items in them, the saved record
// inside the core gameplay file, and the slot purchases. Built again each time the board is
// set up; the items it holds are the board's items, kept inactive while stored.
class GameStorageHandler : public KestrunFramework::CustomBehaviour,
                           public IGameStorageHandler,
                           public IGameStorageSlots {
public:
    using DropAnswer = std::function<void(bool)>;
    static constexpr const char* kAnalyticsItemId = "Storage Slot Purchase";
    static constexpr const char* kOldItemsTitleTerm = "Old StorageItem";

    // ---- Set by the builder ----
    Engine::Ref<StoragePurchaseDataSO> storagePurchaseDataSO;

    // ---- IGameStorageHandler ----
    // Builds the slots and their views and brings the saved items back.
    void Init() override;
    // Redraws the order ticks of the stored items and saves.
    void RefreshStorage() override;
    std::vector<Engine::Ref<BaseItem>> StorageBoardItemList() const override;
    // Removes and destroys every stored item with the id, then saves.
    void RemoveItemId(const std::string& itemId) override;
    // Removes and destroys every stored item of the category, then saves.
    void RemoveCategoryId(const std::string& categoryId) override;

    // ---- IGameStorageSlots ----
    void RemoveItem(BaseItem* item) override;
    void ResetToStorage() override;

    // ---- The board, orders and events ----
    // Offers a dragged item to the slot index: taken when a slot is free and the item can be
    // stored. The answer comes before anything changes.
    void OnDropItem(std::int32_t slotIndex, IDraggable* item, const DropAnswer& answer = nullptr);
    void AddItem(IStorageItem* item, std::int32_t slotIndex);
    // Takes the slot's item out (the remaining items close up); does not save.
    IStorageItem* RemoveItemFromSlot(SlotData* slot);
    void MoveItemMiniStorageToBoard(SlotData* slot, Engine::Transform* slotView);
    void MoveItemMainStorageToBoard(SlotData* slot);
    // Takes the item out of its slot and off the lists; nothing for an item not stored; does
    // not save.
    void RemoveStorageItem(IStorageItem* item);
    void RemoveAndDestroyItem(IStorageItem* item);
    bool IsSlotAvailable() const { return _storageHandler.IsSlotAvailable(); }
    bool IsStorageItem(const BaseItem* item) const;
    bool IsItemInStorage(const std::string& itemId) const;
    bool IsAnySourceItemAvailableForCategory(const std::string& categoryId) const;
    // Counted in the saved record, so an item lifted out by a drag still counts until the drop.
    std::int32_t GetItemCount(const std::string& itemId) const;
    bool CanGreenTickEnable(const IStorageItem* item) const;
    void SaveData();
    // The item a drag has just lifted out of a slot, put back there when its drop fails.
    void SetLastSelectedStorageItem(IStorageItem* item);

    // ---- Slot purchases ----
    // One more slot at the next price, sold by the slot purchase button: whether one can be
    // bought now (asked on the tap, before anything is paid), the payment through the currency
    // purchases, and the answer (the slot is added and saved once paid).
    bool CanBuySingleSlot() const;
    void PaySingleSlot(const Foundation::RewardData& cost, std::function<void(bool paid)> answer);
    void OnSingleSlotPaid(bool paid);
    void UpdateSingleSlotPurchaseUI();
    void UpdatePurchaseCostUI() { UpdateSingleSlotPurchaseUI(); }
    // The currency and amount the next slot costs; none when no slot is priced.
    std::optional<Foundation::RewardData> NextSingleSlotCost() const;
    // Whether `count` more slots fit the capacity: the normal slots plus those of the paid
    // slot packs bought.
    bool CanSlotPurchaseAvailable(std::int32_t count) const;
    // The most slots the storage can have: the normal ones and those of every paid slot pack.
    std::int32_t MaxSlotCount() const;
    bool CanIAPOfferEnable() const;
    void CheckForShowIAPPackIcon();
    bool CanAutoOpenIAPPack() const;
    void SetNewAutoOpenDate();
    std::int32_t GetIapSlotPurchasedCount() const { return _storagePlayerData.iapSlotPurchaseCount; }
    // The product of the next paid slot pack; empty when every pack has been bought.
    std::string GetIapSlotPurchasePackId() const;
    bool IsIapSlotPurchase() const { return _storagePlayerData.IsSlotIapPurchased; }
    void OnSlotIapPurchase();
    void OnIAPPackPurchase();
    // The store packs of the storage, granted here whether or not a storage view is open, so
    // an order paid with no view to take it is paid at start.
    void RegisterStoreGrants();
    void AddNewSlot();
    void LoadConfigData();

    // ---- Reads ----
    const StoragePlayerData& PlayerData() const { return _storagePlayerData; }
    const StorageHandler& Slots() const { return _storageHandler; }
    SlotData* SlotAt(std::int32_t index) const { return _storageHandler.SlotAt(index); }
    std::int32_t LastSelectedStorageSlot() const { return lastSelectedStorageSlot; }

private:
    const StoragePurchaseDataSO& Config() const;
    StorageView* View() const;
    void LoadPlayerData();
    // The one-time conversion of older saves.
    void GivenOldData();
    void LoadItems();
    std::int32_t CurrentLevel() const;
    void ListItem(IStorageItem* item);
    void UnlistItem(const IStorageItem* item);
    // Removes and destroys, from the front, each stored item that matches, then saves.
    template <class Match>
    void RemoveMatching(Match match);

    std::vector<Engine::Ref<BaseItem>> storageBoardItemList;
    IStorageItem* lastSelectedStorageItem = nullptr;
    // The handle of lastSelectedStorageItem, which tells whether it still exists.
    Engine::Ref<BaseItem> lastSelectedHandle_;
    std::int32_t lastSelectedStorageSlot = -1;
    StorageHandler _storageHandler;
    StoragePlayerData _storagePlayerData;
    bool hasPlayerData_ = false;
    StoragePurchaseDataSO fallbackConfig_;
};

}  // namespace Orvyn::CoreGame::StorageSystem
