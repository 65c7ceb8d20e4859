/*
 * Keeps a list of items for each id that orders can take and tells those items whether to look
 * ready. Adding, removing and checking follow one sequence: drop entries whose item is gone, let
 * Recompute ask the order handler about the remaining quantity, then let Sync pass the answer to
 * the items. SetItemsInOrder and OnItemServe do not ask the orders, so the state they leave stands
 * until the next add, remove or check of that id.
 */
#include "board/grid/servable_item_handler.h"

#include <algorithm>

#include "board/items/capabilities/i_servable_item.h"
#include "board/items/i_item_frame_handler.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/core/class_cast.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

namespace {

// A reference to a destroyed item reads as empty. These entries must go before Recompute, because
// Quantity counts list entries whether or not their item still exists.
void DropDeadItems(ServableItemHandler::ItemData& data) {
    std::erase_if(data.baseItems, [](const Engine::Ref<BaseItem>& item) { return !item; });
}

}  // namespace

void ServableItemHandler::AddToServableItemList(BaseItem* item) {
    if (!item) return;
    if (!Engine::ClassCast<OrderSystem::IServableItem>(item)) {
        Engine::Log::Warning("ServableItemHandler :: " + item->ItemId() + " is not servable and is not listed");
        return;
    }
    const std::string itemId = item->ItemId();
    // Creates the entry on an id's first item, which fixes the id's place in the registration
    // order. The entry stays when its list empties, so an id that returns keeps its place.
    ItemData& data = _servableItems[itemId];
    DropDeadItems(data);
    // Set up twice, an item would be offered to the orders twice.
    if (std::find(data.baseItems.begin(), data.baseItems.end(), Engine::Ref<BaseItem>(item)) == data.baseItems.end())
        data.baseItems.emplace_back(item);
    // Runs after the item is listed, so the orders see the new quantity: one item listed and one
    // added asks about 2.
    Recompute(itemId, data);
    Sync(data);
}

// The entry is found by the item's present id, so the item must still carry the id it was added
// under.
void ServableItemHandler::RemoveFromServableItemList(const BaseItem* item) {
    if (!item) return;
    const std::string itemId = item->ItemId();
    auto it = _servableItems.find(itemId);
    if (it == _servableItems.end()) return;
    ItemData& data = it->second;
    std::erase_if(data.baseItems, [item](const Engine::Ref<BaseItem>& entry) { return !entry || entry.get() == item; });
    Recompute(itemId, data);
    // The removed item is no longer in the list, so it is not told anything and keeps the look it
    // last had.
    Sync(data);
}

void ServableItemHandler::CheckAndSyncItemState(const std::string& itemId) {
    auto it = _servableItems.find(itemId);
    if (it == _servableItems.end()) return;
    DropDeadItems(it->second);
    Recompute(itemId, it->second);
    Sync(it->second);
}

void ServableItemHandler::CheckAndSyncItemState(const std::vector<std::string>& itemIds) {
    for (const std::string& itemId : itemIds) CheckAndSyncItemState(itemId);
    // Refreshed once after the whole loop, and also when no id in the list is known here.
    if (auto* storage = FindOne<IGameStorageHandler>()) storage->RefreshStorage();
}

void ServableItemHandler::CheckAndSyncItemState(const std::vector<KestrunFramework::ComponentId>& itemIds) {
    std::vector<std::string> ids;
    ids.reserve(itemIds.size());
    for (const KestrunFramework::ComponentId& id : itemIds) ids.push_back(id.stringId);
    CheckAndSyncItemState(ids);
}

void ServableItemHandler::SyncItemState(const std::string& itemId) {
    auto it = _servableItems.find(itemId);
    if (it != _servableItems.end()) Sync(it->second);
}

void ServableItemHandler::SyncItemState(const std::vector<std::string>& itemIds) {
    for (const std::string& itemId : itemIds) SyncItemState(itemId);
}

// Marks the id as wanted without asking the orders or looking at the quantity; the next Recompute
// overwrites it.
void ServableItemHandler::SetItemsInOrder(const std::string& itemId) {
    auto it = _servableItems.find(itemId);
    if (it == _servableItems.end()) return;
    it->second.orderState = ItemOrderState::InOrder;
    Sync(it->second);
}

std::int32_t ServableItemHandler::GetItemQuantityById(const std::string& itemId) const {
    auto it = _servableItems.find(itemId);
    if (it == _servableItems.end()) return 0;
    // An item destroyed without leaving (with its scene) reads as none and is not counted.
    const auto& items = it->second.baseItems;
    return static_cast<std::int32_t>(std::count_if(
        items.begin(), items.end(), [](const Engine::Ref<BaseItem>& item) { return static_cast<bool>(item); }));
}

// Hands over the front item, which is the oldest because new ones are appended. Just the list
// entry is removed; the object is not destroyed here and is the caller's to deal with.
BaseItem* ServableItemHandler::OnItemServe(const std::string& itemId) {
    auto it = _servableItems.find(itemId);
    if (it != _servableItems.end()) DropDeadItems(it->second);
    if (it == _servableItems.end() || it->second.baseItems.empty()) {
        Engine::Log::Warning("ServableItemHandler :: OnItemServe :: no " + itemId + " to serve");
        return nullptr;
    }
    ItemData& data = it->second;
    Sync(data);
    BaseItem* item = data.baseItems.front().get();
    if (auto* frame = FindOne<IItemFrameHandler>(); frame && frame->CurrentFramedItem() == item)
        frame->ResetSelectedFrame();
    // The state is not worked out again. With three items listed, the first is returned and the
    // other two keep their look until the id is next checked.
    data.baseItems.erase(data.baseItems.begin());
    return item;
}

// An id with three live items appears three times in a row, so the result can be counted as well
// as searched.
std::vector<std::string> ServableItemHandler::GetAllServableItems() const {
    std::vector<std::string> ids;
    for (const auto& [itemId, data] : _servableItems)
        for (const auto& item : data.baseItems)
            if (item) ids.push_back(itemId);
    return ids;
}

// Without an order handler the state becomes NotInOrder and not None, so the Sync that follows
// still clears a ready look.
void ServableItemHandler::Recompute(const std::string& itemId, ItemData& data) {
    auto* orders = FindOne<IGameOrderHandler>();
    const bool wanted = orders && orders->IsItemAvailable(itemId, data.Quantity());
    data.orderState = wanted ? ItemOrderState::InOrder : ItemOrderState::NotInOrder;
}

void ServableItemHandler::Sync(const ItemData& data) {
    // None means that the orders have not been asked yet, so the items' look is left alone.
    if (data.orderState == ItemOrderState::None) return;
    const bool ready = data.orderState == ItemOrderState::InOrder;
    for (const auto& item : data.baseItems)
        if (auto* servable = Engine::ClassCast<OrderSystem::IServableItem>(item.get())) servable->OnItemReadyToServe(ready);
}

}  // namespace Orvyn::CoreGame
