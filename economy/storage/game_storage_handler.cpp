/*
 * Keeps the player's storage: a row of slots holding board items, its view and its saved record.
 * Init reads and repairs the record, settles what exceeds the normal slot limit, makes the slots
 * and then fills them with items. After that, items come in by drops and go out to the board or
 * are destroyed, and each path keeps the slot handler, the view and the list of board items in
 * step. SaveData writes the slots back into the record, and some removals leave that call to their
 * caller.
 */
#include "economy/storage/game_storage_handler.h"

#include <algorithm>
#include <limits>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_manager.h"
#include "board/grid/items_factory.h"
#include "board/input/board_item_mover.h"
#include "board/items/base_item.h"
#include "board/items/common_analytics_constants.h"
#include "board/items/data/base_item_data_so.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "economy/storage/storage_view.h"
#include "engine/core/log.h"
#include "engine/json/json_field_reader.h"
#include "engine/json/json_full_profile.h"
#include "engine/scene/game_object.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/repaired_values.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::CoreGame::StorageSystem {

namespace {

// A stored item and a board item are two sides of one object, so the cast goes across at run time.
// It gives null for null and for an item that is not a board item.
BaseItem* AsBoardItem(IStorageItem* item) { return dynamic_cast<BaseItem*>(item); }
const BaseItem* AsBoardItem(const IStorageItem* item) { return dynamic_cast<const BaseItem*>(item); }

}  // namespace

// Falls back to a default configuration, so callers can use the result without a null check.
const StoragePurchaseDataSO& GameStorageHandler::Config() const {
    return storagePurchaseDataSO ? *storagePurchaseDataSO : fallbackConfig_;
}

StorageView* GameStorageHandler::View() const { return ml() ? FindOne<StorageView>() : nullptr; }

std::int32_t GameStorageHandler::CurrentLevel() const {
    const auto* levels = ml() ? FindOne<Foundation::ICoreGameLevelSource>() : nullptr;
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

// ---- Loading ----

void GameStorageHandler::Init() {
    if (!storagePurchaseDataSO)
        Engine::Log::Error("[GameStorageHandler] No storage purchase asset; the storage uses its default slots.");
    // Items of a previous set-up went with the board; their slots go too.
    _storageHandler = StorageHandler();
    storageBoardItemList.clear();
    // The last selection is a plain pointer into the previous set of items, so it is forgotten
    // together with them.
    lastSelectedStorageItem = nullptr;
    lastSelectedHandle_ = {};
    lastSelectedStorageSlot = -1;
    StorageView* view = View();
    if (view) view->Init();
    LoadConfigData();
    // The order matters from here on: the record is brought into range, GivenOldData then settles
    // the final slot count, the slots are made from that count, and the items need those slots to
    // go into.
    LoadPlayerData();
    GivenOldData();
    for (std::int32_t i = 0; i < _storagePlayerData.CurrentSlotCount; ++i) _storageHandler.AddSlot();
    // The view needs its slots before LoadItems, which passes it each filled slot.
    if (view) view->GenerateSlots(_storageHandler);
    LoadItems();
    RegisterStoreGrants();
    if (view) view->SetPackPopup(Config().storagePackIAPOfferSO);
    CheckForShowIAPPackIcon();
    UpdateSingleSlotPurchaseUI();
}

// The normal slots plus those of all packs: a limit of 20 with packs of 4 and 6 gives 30. Negative
// counts add nothing, and the sum is kept in 64 bits so that it cannot overflow before it is cut
// to the 32-bit range.
std::int32_t GameStorageHandler::MaxSlotCount() const {
    std::int64_t most = std::max(0, Config().maxNormalSlotCount);
    for (const StorageIAPSlotPurchaseDataSO& pack : Config().storageIAPSlotPurchaseDataSOs)
        most += std::max(0, pack.noOfSlot);
    return static_cast<std::int32_t>(std::min<std::int64_t>(most, std::numeric_limits<std::int32_t>::max()));
}

// Reads the saved record, or starts a new one with the free slots, and then forces its counters
// into the ranges the configuration allows. Each repaired value is reported under its field name.
void GameStorageHandler::LoadPlayerData() {
    const char* file = Persistence::CoreGamePlayDataManager::DataId;
    auto* data = ml() ? Require<Persistence::CoreGamePlayDataManager>() : nullptr;
    const auto& saved = data ? data->GetStorageData() : std::optional<Engine::JsonDetail::Json>{};
    // A saved JSON null counts as no record at all and is not reported.
    if (saved && !saved->is_null()) {
        if (saved->is_object()) {
            // Field by field: one value that does not read leaves the stored items and the slots.
            StoragePlayerData record;
            for (const Engine::FieldReadFailure& failed : Engine::ReadFieldByField(*saved, record))
                Persistence::ReportRepairedValue(file, "storageData." + failed.field,
                                                 "does not read (" + failed.reason + "); it takes its default");
            _storagePlayerData = std::move(record);
            hasPlayerData_ = true;
        } else {
            Persistence::ReportRepairedValue(file, "storageData",
                                             std::string("is ") + Engine::JsonDetail::KindName(*saved) +
                                                 ", not a storage record; the storage starts empty");
        }
    }
    if (hasPlayerData_) {
        // A record marked as having bought a slot pack, but with a count below one, counts as one
        // pack.
        if (_storagePlayerData.IsSlotIapPurchased && _storagePlayerData.iapSlotPurchaseCount < 1)
            _storagePlayerData.iapSlotPurchaseCount = 1;
    } else {
        _storagePlayerData = StoragePlayerData{};
        _storagePlayerData.CurrentSlotCount = Config().freeSlotCount;
        hasPlayerData_ = true;
    }
    StoragePlayerData& record = _storagePlayerData;
    const auto clamp = [&](std::int32_t& value, const char* field, std::int32_t low, std::int32_t high,
                           const char* bound) {
        if (value >= low && value <= high) return;
        const std::int32_t was = value;
        // The upper bound is raised to the lower one if needed, because std::clamp is undefined
        // when its bounds are crossed.
        value = std::clamp(value, low, std::max(low, high));
        Persistence::ReportRepairedValue(
            file, std::string("storageData.") + field,
            "is " + std::to_string(was) + "; it is set to " + std::to_string(value) + ", " + bound);
    };
    // Every start makes one slot per saved slot: a count past the most the storage can have
    // would hold the board's opening for as long as it takes to make them.
    clamp(record.CurrentSlotCount, "CurrentSlotCount", 0, MaxSlotCount(), "within the slots the storage can have");
    clamp(record.SingleSlotCostIndex, "SingleSlotCostIndex", 0, std::max(0, Config().maxNormalSlotCount),
          "within the slots sold for currency");
    clamp(record.iapSlotPurchaseCount, "iapSlotPurchaseCount", 0,
          static_cast<std::int32_t>(Config().storageIAPSlotPurchaseDataSOs.size()), "within the slot packs on sale");
}

// Runs its exchange once per save: items and slots beyond the normal limit are turned into
// rewards, which are merged, granted and shown. The check at the end, that the slots can hold the
// saved items, runs at every load.
void GameStorageHandler::GivenOldData() {
    StoragePlayerData& data = _storagePlayerData;
    if (!data.IsOldItemGiven) {
        // The flag reaches the save through SaveData at the end, so the next load skips the
        // exchange.
        data.IsOldItemGiven = true;
        const std::int32_t maxNormal = Config().maxNormalSlotCount;
        std::vector<Foundation::RewardData> rewards;
        auto& entries = data.storageData.storageSlotDatas;
        if (static_cast<std::int32_t>(entries.size()) > maxNormal) {
            // With a limit of 10 and 12 saved items, the entries at index 10 and 11 become rewards
            // of one piece each and the first ten stay stored.
            for (auto it = entries.begin() + maxNormal; it != entries.end(); ++it) rewards.emplace_back(it->itemId, 1);
            entries.erase(entries.begin() + maxNormal, entries.end());
        }
        std::int32_t coins = 0;
        // Goes back through the prices, the latest first. With 12 slots, a limit of 10 and a price
        // index of 3, the costs at index 2 and 1 are added up and the index ends at 1.
        for (std::int32_t excess = data.CurrentSlotCount - maxNormal; excess > 0; --excess) {
            // Slots beyond the normal ones that were not bought with currency have nothing to give back.
            if (data.SingleSlotCostIndex <= 0) {
                Engine::Log::Error("[GameStorageHandler] " + std::to_string(excess) +
                                   " extra slots have no currency price to give back; the price index stays at 0.");
                data.SingleSlotCostIndex = 0;
                break;
            }
            // The index names the next price to pay, so the last one paid is one below it; it has
            // to go down before the cost is read.
            --data.SingleSlotCostIndex;
            coins += Config().singleSlotCostDataSO.GetCost(data.SingleSlotCostIndex);
        }
        if (coins > 0) rewards.emplace_back("Coin", coins);
        if (!rewards.empty()) {
            const std::vector<Foundation::RewardData> merged = Persistence::RewardDataUtility::MergeSameRewardDatas(rewards);
            if (auto* rewardStore = Require<Persistence::RewardDataManager>()) {
                rewardStore->AddRewardValue(merged, false, Persistence::CurrencyEarnType::FreeEarn);
                auto* analytics = FindOne<Foundation::AnalyticsManager>();
                for (const auto& reward : merged)
                    if (analytics && rewardStore->IsItCurrencyOrEnergy(reward.rewardId.stringId))
                        analytics->ResourceEvent_Source(reward, CommonAnalyticsConstants::ResourceEventItemType::CORE,
                                                        kAnalyticsItemId);
            }
            // The count is cut only when something was given back; otherwise the extra slots stay
            // with the player.
            if (data.CurrentSlotCount > maxNormal) data.CurrentSlotCount = maxNormal;
            if (auto* popup = FindOne<UI::RewardCollectionPopup>()) popup->ShowPopup(kOldItemsTitleTerm, merged);
        }
    }
    // A record holding more items than slots would lose the extra items at the next save.
    const auto saved = static_cast<std::int32_t>(data.storageData.storageSlotDatas.size());
    if (saved > data.CurrentSlotCount) {
        Engine::Log::Error("[GameStorageHandler] The saved storage holds " + std::to_string(saved) + " items in " +
                           std::to_string(data.CurrentSlotCount) + " slots; the slots grow to hold them all.");
        data.CurrentSlotCount = saved;
    }
    SaveData();
}

// Makes the saved items again and puts them into the slots from the first one on. GivenOldData has
// made sure that there are at least as many slots as entries.
void GameStorageHandler::LoadItems() {
    auto* factory = Require<ItemsFactory>();
    StorageView* view = View();
    const auto entries = _storagePlayerData.storageData.storageSlotDatas;
    std::int32_t slotIndex = 0;
    for (const StorageSlotData& entry : entries) {
        BaseItem* made = factory ? factory->GenerateItemForStorage(entry.itemId, entry.data) : nullptr;
        auto* item = dynamic_cast<IStorageItem*>(made);
        if (!item) {
            Engine::Log::Error("[GameStorageHandler] The stored item " + entry.itemId +
                               " cannot be made as a storable item; it is left out.");
            // An object that was made but cannot be stored would otherwise stay behind with no
            // slot owning it.
            if (made) Engine::Destroy(made->gameObject());
            continue;
        }
        // The index moves on only for an item that was made, so a skipped entry leaves no gap: if
        // the second of three fails, the third goes into slot 1.
        SlotData* slot = _storageHandler.SlotAt(slotIndex++);
        slot->AddItem(item);
        if (view) view->LoadItem(*slot);
        item->OnEnterStorage();
        ListItem(item);
    }
    // Fewer items than entries means some were left out, so the record is written again to match
    // the slots.
    if (slotIndex != static_cast<std::int32_t>(entries.size())) SaveData();
}

// ---- Items in and out ----

void GameStorageHandler::ListItem(IStorageItem* item) {
    // The list holds refs to board items, the form in which the queries below look at them; an
    // item that is not one is not listed.
    if (BaseItem* board = AsBoardItem(item)) storageBoardItemList.emplace_back(board);
}

void GameStorageHandler::UnlistItem(const IStorageItem* item) {
    const BaseItem* board = AsBoardItem(item);
    // Matches the object itself and not its id, since several stored items can share one id.
    const auto at = std::find_if(storageBoardItemList.begin(), storageBoardItemList.end(),
                                 [board](const Engine::Ref<BaseItem>& listed) { return listed.get() == board; });
    if (at != storageBoardItemList.end()) storageBoardItemList.erase(at);
}

// Accepts a storable item as long as any slot is free, whichever slot it was dropped on. The first
// accepted drop also completes the storage tutorial.
void GameStorageHandler::OnDropItem(std::int32_t slotIndex, IDraggable* item, const DropAnswer& answer) {
    auto* storable = dynamic_cast<IStorageItem*>(item);
    const bool accepted = storable && _storageHandler.IsSlotAvailable();
    // The answer goes out before the item is stored, and a refused item gets its answer too.
    if (answer) answer(accepted);
    if (!accepted) return;
    AddItem(storable, slotIndex);
    auto* tutorials = FindOne<ITutorialManager>();
    if (tutorials && !tutorials->IsTutorialCompleted(TutorialType::Storage))
        tutorials->SetTutorialState(TutorialType::Storage, TutorialState::Completed);
}

void GameStorageHandler::AddItem(IStorageItem* item, std::int32_t slotIndex) {
    // The result is the slot the item really went into, which need not be the one asked for, so
    // the view is given this index. A negative result means that nothing was stored.
    const std::int32_t placed = _storageHandler.AddItemByIndex(slotIndex, item);
    if (placed < 0) {
        Engine::Log::Error("[GameStorageHandler] No free slot for " + (item ? item->ItemId() : std::string("nothing")) +
                           "; it is not stored.");
        return;
    }
    if (StorageView* view = View()) view->AddItemByIndex(placed, AsBoardItem(item));
    ListItem(item);
    SaveData();
}

// Takes the item out of the slot, the view and the list, and returns it, or null for a missing or
// empty slot. It does not save: the callers do that once the item is on the board.
IStorageItem* GameStorageHandler::RemoveItemFromSlot(SlotData* slot) {
    if (auto* mover = FindOne<BoardItemMover>()) mover->ResetParent();
    if (!slot || slot->IsEmpty) return nullptr;
    // Remembered so that ResetToStorage can ask for the same slot again.
    lastSelectedStorageSlot = slot->SlotIndex;
    // The item has to be read before the slot is emptied.
    IStorageItem* item = slot->StorageItem;
    UnlistItem(item);
    _storageHandler.RemoveItem(slot->SlotIndex);
    if (StorageView* view = View()) view->RemoveItem(slot->SlotIndex);
    return item;
}

void GameStorageHandler::MoveItemMiniStorageToBoard(SlotData* slot, Engine::Transform* slotView) {
    IStorageItem* item = RemoveItemFromSlot(slot);
    BaseItem* board = AsBoardItem(item);
    if (!board) return;
    // The item is moved to where its slot was shown before the board manager places it.
    if (slotView) board->transform()->SetPosition(slotView->position());
    if (auto* grid = Require<BoardManager>()) grid->PlaceMiniStorageItemToBoard(board);
    SaveData();
}

void GameStorageHandler::MoveItemMainStorageToBoard(SlotData* slot) {
    BaseItem* board = AsBoardItem(RemoveItemFromSlot(slot));
    if (!board) return;
    if (auto* grid = Require<BoardManager>()) grid->PlaceMainStorageItemToBoard(board);
    SaveData();
}

// Does nothing for an item that is in no slot. It does not save, so a caller that wants the
// removal kept must call SaveData.
void GameStorageHandler::RemoveStorageItem(IStorageItem* item) {
    const std::int32_t index = _storageHandler.IndexOf(item);
    if (index < 0) return;
    _storageHandler.RemoveItem(index);
    if (StorageView* view = View()) view->RemoveItem(index);
    UnlistItem(item);
}

void GameStorageHandler::RemoveItem(BaseItem* item) { RemoveStorageItem(dynamic_cast<IStorageItem*>(item)); }

void GameStorageHandler::RemoveAndDestroyItem(IStorageItem* item) {
    // The slots hold plain pointers, so the item leaves its slot and the list before it is
    // destroyed.
    RemoveStorageItem(item);
    // Out of its slot the item is back in the registry, which its own destruction leaves.
    if (BaseItem* board = AsBoardItem(item)) board->DestroyItem();
}

void GameStorageHandler::SetLastSelectedStorageItem(IStorageItem* item) {
    lastSelectedStorageItem = item;
    // The plain pointer cannot tell whether the item still exists; this ref to the same object
    // can, and ResetToStorage checks it.
    lastSelectedHandle_ = AsBoardItem(item);
}

void GameStorageHandler::ResetToStorage() {
    // The item may have gone meanwhile (merged away); a dead one is not put back.
    if (lastSelectedStorageItem && lastSelectedHandle_)
        AddItem(lastSelectedStorageItem, lastSelectedStorageSlot);
    // Forgetting the selection makes a second call do nothing, so the same item is not stored
    // twice.
    lastSelectedStorageItem = nullptr;
    lastSelectedHandle_ = {};
    lastSelectedStorageSlot = -1;
}

void GameStorageHandler::RefreshStorage() {
    if (StorageView* view = View()) view->RefreshStorage();
    SaveData();
}

template <class Match>
void GameStorageHandler::RemoveMatching(Match match) {
    // Counts on the filled slots lying together from the first one and closing up after a removal.
    // For A, B, A with A removed, the first A goes, B moves to index 0 and is passed, the second A
    // goes from index 1, and the empty slot there ends the loop.
    std::int32_t index = 0;
    while (SlotData* slot = _storageHandler.SlotAt(index)) {
        if (slot->IsEmpty) break;
        if (match(*slot->StorageItem))
            RemoveAndDestroyItem(slot->StorageItem);
        else
            ++index;
    }
    // One save covers all the removals, and it also runs when nothing matched.
    SaveData();
}

void GameStorageHandler::RemoveItemId(const std::string& itemId) {
    RemoveMatching([&](const IStorageItem& item) { return item.ItemId() == itemId; });
}

void GameStorageHandler::RemoveCategoryId(const std::string& categoryId) {
    const auto* factory = FindOne<ItemsFactory>();
    RemoveMatching([&](const IStorageItem& item) {
        const Engine::Ref<BaseItemDataSO> asset = factory ? factory->GetItemDataSO(item.ItemId()) : nullptr;
        // An item whose asset is not found belongs to no category and is kept.
        return asset && asset->categoryId.stringId == categoryId;
    });
}

// ---- Queries ----

std::vector<Engine::Ref<BaseItem>> GameStorageHandler::StorageBoardItemList() const { return storageBoardItemList; }

bool GameStorageHandler::IsStorageItem(const BaseItem* item) const {
    return item && std::any_of(storageBoardItemList.begin(), storageBoardItemList.end(),
                               [item](const Engine::Ref<BaseItem>& listed) { return listed.get() == item; });
}

bool GameStorageHandler::IsItemInStorage(const std::string& itemId) const {
    // Looks at the live items, so it also sees changes that are not saved yet. Refs whose item is
    // gone are passed over.
    return std::any_of(storageBoardItemList.begin(), storageBoardItemList.end(), [&](const Engine::Ref<BaseItem>& listed) {
        const BaseItemDataSO* asset = listed ? listed->BaseItemDataSO() : nullptr;
        return asset && asset->itemId.stringId == itemId;
    });
}

bool GameStorageHandler::IsAnySourceItemAvailableForCategory(const std::string& categoryId) const {
    return std::any_of(storageBoardItemList.begin(), storageBoardItemList.end(), [&](const Engine::Ref<BaseItem>& listed) {
        const BaseItemDataSO* asset = listed ? listed->BaseItemDataSO() : nullptr;
        return asset && asset->categoryId.stringId == categoryId && BaseItemDataSO::IsSourceItem(asset->itemType);
    });
}

std::int32_t GameStorageHandler::GetItemCount(const std::string& itemId) const {
    // Counts in the saved record and not in the slots, so the answer is that of the last SaveData.
    const auto& entries = _storagePlayerData.storageData.storageSlotDatas;
    return static_cast<std::int32_t>(
        std::count_if(entries.begin(), entries.end(), [&](const StorageSlotData& entry) { return entry.itemId == itemId; }));
}

bool GameStorageHandler::CanGreenTickEnable(const IStorageItem* item) const {
    const auto* orders = item && ml() ? FindOne<IGameOrderHandler>() : nullptr;
    return orders && orders->IsItemAvailableInOrder(item->ItemId());
}

// ---- Saving ----

void GameStorageHandler::SaveData() {
    // Without slots the record keeps its item list. GivenOldData saves before Init has made any
    // slot, and rebuilding the list at that point would wipe the stored items before LoadItems
    // reads them.
    if (_storageHandler.SlotCount() > 0) {
        StorageData stored;
        // The filled slots come first, so the occupied count is enough to reach each item, and no
        // empty slot is read.
        for (std::int32_t i = 0; i < _storageHandler.OccupiedCount(); ++i) {
            const IStorageItem* item = _storageHandler.SlotAt(i)->StorageItem;
            // The id and the item's own data are what LoadItems hands to the factory to make the
            // item again.
            stored.storageSlotDatas.push_back({item->ItemId(), item->GetData()});
        }
        _storagePlayerData.storageData = std::move(stored);
    }
    auto* data = ml() ? Require<Persistence::CoreGamePlayDataManager>() : nullptr;
    if (!data) return;
    // The record is written as text and parsed again, because the data manager takes a JSON value
    // and not the record itself.
    data->SetStorageData(Engine::JsonDetail::Json::parse(Engine::FullJson::ToJson(_storagePlayerData)));
}

}  // namespace Orvyn::CoreGame::StorageSystem
