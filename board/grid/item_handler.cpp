/*
 * Keeps the list of live board items and answers questions about it by type, chain, id and level,
 * adding the storage bar's items where a rule spans both. Removal works through the item's own
 * calls, which may take it out of the list while a loop is still running, so the loops here walk
 * by index or over a copy. The lower part gathers what the bubble checks need: the level's cap,
 * the player's days and purchases, and the chains that open orders ask for.
 */
#include "board/grid/item_handler.h"

#include <algorithm>

#include "board/grid/i_bubble_spawn_config.h"
#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/economy_services.h"
#include "foundation/time/time_handler.h"
#include "persistence/gifts/i_board_item_data_handler.h"

namespace Orvyn::CoreGame {

namespace {

// None both for a handle whose item is gone and for an item without an asset, so the chain checks
// built on this skip the two alike.
const BaseItemDataSO* AssetOf(const Engine::Ref<BaseItem>& item) { return item ? item->BaseItemDataSO() : nullptr; }

bool InCategory(const Engine::Ref<BaseItem>& item, const std::string& categoryId) {
    const BaseItemDataSO* asset = AssetOf(item);
    return asset && asset->categoryId.stringId == categoryId;
}

}  // namespace

void ItemHandler::AddItem(BaseItem* item) {
    // Set up twice, an item would count twice.
    if (!item ||
        std::find(_baseItemList.begin(), _baseItemList.end(), Engine::Ref<BaseItem>(item)) != _baseItemList.end())
        return;
    _baseItemList.emplace_back(item);
}

// A null item matches no live entry, so such a call only sweeps out the dead handles.
void ItemHandler::RemoveItem(const BaseItem* item) {
    // Handles of items destroyed without leaving go at the same time.
    std::erase_if(_baseItemList, [item](const Engine::Ref<BaseItem>& entry) { return !entry || entry.get() == item; });
}

BaseItem* ItemHandler::GetBoardItemByType(ItemType type) const {
    for (const auto& item : _baseItemList)
        if (item && item->ItemType() == type) return item.get();
    return nullptr;
}

std::vector<Engine::Ref<BaseItem>> ItemHandler::GetBoardItemListByType(ItemType type) const {
    std::vector<Engine::Ref<BaseItem>> items;
    for (const auto& item : _baseItemList)
        if (item && item->ItemType() == type) items.push_back(item);
    return items;
}

// An earlier wrapped or boxed item of the chain is passed over, not taken as the answer.
BaseItem* ItemHandler::GetItemByCategoryId(const std::string& categoryId) const {
    for (const auto& item : _baseItemList)
        if (InCategory(item, categoryId) && IsValidItemType(item->ItemType())) return item.get();
    return nullptr;
}

bool ItemHandler::IsAnySourceItemAvailableForCategory(const std::string& categoryId) const {
    return std::any_of(_baseItemList.begin(), _baseItemList.end(), [&](const Engine::Ref<BaseItem>& item) {
        return InCategory(item, categoryId) && BaseItemDataSO::IsSourceItem(item->ItemType());
    });
}

std::int32_t ItemHandler::GetItemCountByItemId(const std::string& itemId) const {
    return GetItemCountByItemId(itemId, {});
}

std::int32_t ItemHandler::GetItemCountByItemId(const std::string& itemId,
                                               const std::set<ItemType>& excludedTypes) const {
    return static_cast<std::int32_t>(
        std::count_if(_baseItemList.begin(), _baseItemList.end(), [&](const Engine::Ref<BaseItem>& item) {
            return item && item->ItemId() == itemId && !excludedTypes.contains(item->ItemType());
        }));
}

// Walks by index because DestroyItem may call back into RemoveItem and shrink the list, which
// would invalidate iterators. The index moves on only past an item that stays: if B goes from A,
// B, C, then C slides to position 1 and is looked at next.
template <class Match>
void ItemHandler::RemoveMatching(Match&& match) {
    for (std::size_t i = 0; i < _baseItemList.size();) {
        // A copy of the handle, since the list entry may be erased or replaced by its neighbour
        // during the calls below.
        Engine::Ref<BaseItem> item = _baseItemList[i];
        if (!item) {
            _baseItemList.erase(_baseItemList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!match(item)) {
            ++i;
            continue;
        }
        // Before ResetCell, because a cell that is already empty ignores SetGreenBG and the
        // background would stay visible.
        if (ICell* cell = item->MyCell()) cell->SetGreenBG(false);
        item->ResetCell();
        item->DestroyItem();
        // A kind whose DestroyItem does not leave the registry must not be met again.
        if (i < _baseItemList.size() && _baseItemList[i] == item)
            _baseItemList.erase(_baseItemList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ItemHandler::RemoveItemByItemId(const std::string& itemId) {
    RemoveMatching([&](const Engine::Ref<BaseItem>& item) { return item->ItemId() == itemId; });
}

void ItemHandler::RemoveItemByCategoryId(const std::string& categoryId) {
    RemoveMatching([&](const Engine::Ref<BaseItem>& item) { return InCategory(item, categoryId); });
}

std::vector<Engine::Ref<BaseItem>> ItemHandler::StorageItems() const {
    const auto* storage = FindOne<IGameStorageHandler>();
    return storage ? storage->StorageBoardItemList() : std::vector<Engine::Ref<BaseItem>>{};
}

bool ItemHandler::CheckIsHigherItemOfChainOnGrid(const BaseItem* item) const {
    const BaseItemDataSO* asset = item ? item->BaseItemDataSO() : nullptr;
    if (!asset) return false;
    // A copy, so that the stored items can be appended for this check without joining the
    // registry.
    std::vector<Engine::Ref<BaseItem>> candidates = _baseItemList;
    std::vector<Engine::Ref<BaseItem>> stored = StorageItems();
    candidates.insert(candidates.end(), stored.begin(), stored.end());

    // Nothing in the chain lies above its last level, so there an equal level counts instead. An
    // item of level 3 that is not the last needs another of level 4 or more; a last item of level
    // 8 needs a second one of level 8.
    const bool maxLevel = asset->IsMaxLevel();
    return std::any_of(candidates.begin(), candidates.end(), [&](const Engine::Ref<BaseItem>& other) {
        if (!other || other.get() == item || !IsValidItemType(other->ItemType())) return false;
        if (!InCategory(other, asset->categoryId.stringId)) return false;
        // InCategory has already turned away items without an asset, so the pointer is set here.
        const std::int32_t level = other->BaseItemDataSO()->level;
        return maxLevel ? level == asset->level : level > asset->level;
    });
}

bool ItemHandler::IsAnyTimerSpecialItemOpening(const SpecialItem* ignore) const {
    if (IsAnyTimerSpecialItemOpening(&_baseItemList, ignore)) return true;
    const std::vector<Engine::Ref<BaseItem>> stored = StorageItems();
    return IsAnyTimerSpecialItemOpening(&stored, ignore);
}

bool ItemHandler::IsAnyTimerSpecialItemOpening(const std::vector<Engine::Ref<BaseItem>>* items,
                                               const SpecialItem* ignore) {
    if (!items) return false;
    return std::any_of(items->begin(), items->end(), [ignore](const Engine::Ref<BaseItem>& item) {
        // The cast gives null for a dead handle as well as for an item of another kind, so one
        // test covers both.
        const auto* chest = dynamic_cast<const SpecialItem*>(item.get());
        return chest && chest != ignore && chest->IsTimerOpening();
    });
}

// Without a configuration the cap becomes 0, and CanBubbleItemSpawn then refuses even on a board
// with no bubbles.
void ItemHandler::OnLevelChange(std::int32_t level) {
    static const PlaceholderBubbleSpawnConfig kNoConfig;
    const IBubbleSpawnConfig* config = FindOne<IBubbleSpawnConfig>();
    if (!config) config = &kNoConfig;
    maxBubbleSpawn = config->GetMaxBubbleSpawn(level);
}

Engine::Routine ItemHandler::DestroyAllGridItems() {
    // The waits let other code run, and DestroyItem may shrink the registry, so the loop needs a
    // list that does not change under it. The handles still notice when an item is destroyed in
    // the meantime.
    std::vector<Engine::Ref<BaseItem>> items = _baseItemList;
    for (const Engine::Ref<BaseItem>& item : items) {
        // An item may have left during a wait.
        if (!item) continue;
        if (ICell* cell = item->MyCell()) cell->SetGreenBG(false);
        // Unlike RemoveMatching, this clears the saved data too, and does so while the item still
        // has its cell.
        item->DeleteData();
        item->ResetCell();
        item->DestroyItem();
        // The gap also follows the last item, so ten items take about 0.7 seconds before the
        // registry is cleared.
        co_await Engine::WaitForSeconds(kDestroyItemGap);
    }
    items.clear();
    _baseItemList.clear();
}

std::int32_t ItemHandler::GetDaysSinceInstall() const {
    const auto* time = FindOne<Foundation::TimeHandler>();
    // The first day counts as 1, so a CalendarDayCount of 8 gives 7.
    return time ? time->CalendarDayCount - 1 : 0;
}

bool ItemHandler::IsPayingUser() const {
    const auto* analytics = FindOne<IAnalyticsDataHandler>();
    return analytics && analytics->GetTotalIAPCount() > 0;
}

// Without the order handler or the catalogue the list is empty, which means no chain may bring a
// bubble.
std::vector<std::string> ItemHandler::GetBubbleItemSpawnCategoryList() const {
    std::vector<std::string> categories;
    const auto* orders = FindOne<IGameOrderHandler>();
    const auto* catalogue = FindOne<Persistence::IBoardItemDataHandler>();
    if (!orders || !catalogue) return categories;
    auto addOnce = [&categories](const std::string& categoryId) {
        if (std::find(categories.begin(), categories.end(), categoryId) == categories.end())
            categories.push_back(categoryId);
    };
    for (const std::string& itemId : orders->GetOrderItemsList()) {
        // An order for an id the catalogue lacks is the level data's fault, reported where
        // the level is read; it names no chain here.
        const std::optional<Persistence::BoardItemInfo> info = catalogue->GetItemInfo(itemId);
        if (!info) continue;
        addOnce(info->categoryId);
        // The companion chain goes in right behind the one that brings it, unless it is already
        // listed. Orders for Sea Food and then Beverages give Sea Food, Kitchen Equipments,
        // Beverages, Crockeries.
        if (info->categoryId == "Sea Food") addOnce("Kitchen Equipments");
        if (info->categoryId == "Beverages") addOnce("Crockeries");
    }
    return categories;
}

// Builds the list anew on each call, so a change in the open orders takes effect at the next
// check.
bool ItemHandler::CanBubbleSpawnForThisItem(const std::string& categoryId) const {
    const std::vector<std::string> categories = GetBubbleItemSpawnCategoryList();
    return std::find(categories.begin(), categories.end(), categoryId) != categories.end();
}

}  // namespace Orvyn::CoreGame
