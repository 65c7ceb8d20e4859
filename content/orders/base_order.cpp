/*
 * Turns board counts into slot flags, an order state and signals to the card.
 * CheckForOrderAvailable pulls counts from the registry, while IsItemAvailable takes one pushed
 * in; both end in the same update. That update sets the slots, lets IsAllItemReadyToServe handle
 * the ready flag and the strip, then has UpdateOrderState settle the state. The flag and the state
 * are stored separately, so changes to one must keep the other in step.
 */
#include "content/orders/base_order.h"

#include <algorithm>

#include "board/grid/servable_item_handler.h"
#include "contracts/neighbours/content_services.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::OrderSystem {

BaseOrder::BaseOrder(OrderData data) : orderData(std::move(data)) { SetOrderItems(); }

void BaseOrder::SetOrderItems() {
    _orderItemDict.clear();
    orderItems.clear();
    orderItems.reserve(orderData.itemIds.size());
    for (const KestrunFramework::ComponentId& id : orderData.itemIds) {
        // The slot's index is the list size before the append, so this line must come first.
        // Requests A, B, A give A the slots 0 and 2, and B the slot 1.
        _orderItemDict[id.stringId].push_back(orderItems.size());
        orderItems.emplace_back(id.stringId);
    }
}

bool BaseOrder::IsItemAvailable(const std::string& itemId, std::int32_t itemCount) {
    auto it = _orderItemDict.find(itemId);
    if (it == _orderItemDict.end()) return false;
    bool changed = false;
    std::int32_t index = 0;
    for (std::size_t slot : it->second) {
        // The first itemCount slots of the id are covered and the rest uncovered. With A in slots
        // 0 and 2, a count of 1 covers slot 0 alone, and a count of 3 covers both.
        const bool ready = index++ < itemCount;
        if (orderItems[slot].isReady != ready) {
            orderItems[slot].UpdateItemState(ready);
            changed = true;
        }
    }
    // Runs before UpdateOrderState: when the last slot fills, the state is already
    // RecentlyFullyComplete there, so onReady(true) is not raised twice. When a complete order
    // loses a slot, both steps raise onReady(false), so listeners must accept repeats.
    IsAllItemReadyToServe();
    if (ServableItemHandler* registry = FindServableItemHandler())
        for (const OrderItem& item : orderItems) registry->SyncItemState(item.itemId);
    UpdateOrderState(changed);
    return itemCount > 0;
}

void BaseOrder::CheckForOrderAvailable() {
    for (const auto& [itemId, slots] : _orderItemDict) {
        ServableItemHandler* registry = FindServableItemHandler();
        // Without a registry the count is 0, which uncovers the id's slots.
        const std::int32_t count = registry ? registry->GetItemQuantityById(itemId) : 0;
        // The offer is the left operand, so it is made even when there is no registry to mark.
        if (IsItemAvailable(itemId, count) && registry) registry->SetItemsInOrder(itemId);
    }
}

void BaseOrder::OrderServe() { onCompleted.Invoke(); }

bool BaseOrder::IsAllItemReadyToServe() {
    if (AllReady()) {
        if (_isOrderReady) {
            // A repeated check of a complete order settles the state here without a signal.
            _orderState = OrderSystem::OrderState::FullyComplete;
            return true;
        }
        _orderState = OrderSystem::OrderState::RecentlyFullyComplete;
        _isOrderReady = true;
        onReady.Invoke(true);
        ArrangeStrip();
        return true;
    }
    if (_isOrderReady) {
        _isOrderReady = false;
        onReady.Invoke(false);
        ArrangeStrip();
    }
    return false;
}

// The "recently" states last until an update that changes no slot. With one of two slots newly
// covered the state is RecentlyPartiallyComplete; the next unchanged offer makes it
// PartiallyComplete and raises onReady(false) again.
void BaseOrder::UpdateOrderState(bool isStateChanged) {
    const bool all = AllReady();
    OrderSystem::OrderState target = OrderSystem::OrderState::Incomplete;
    if (all)
        target = isStateChanged ? OrderSystem::OrderState::RecentlyFullyComplete : OrderSystem::OrderState::FullyComplete;
    else if (AnyReady())
        target = isStateChanged ? OrderSystem::OrderState::RecentlyPartiallyComplete
                                : OrderSystem::OrderState::PartiallyComplete;
    if (target == _orderState) return;
    _orderState = target;
    onReady.Invoke(all);
}

void BaseOrder::SetOrderState(OrderSystem::OrderState newState) {
    if (newState == _orderState) return;
    _orderState = newState;
    onReady.Invoke(newState == OrderSystem::OrderState::FullyComplete ||
                   newState == OrderSystem::OrderState::RecentlyFullyComplete);
}

bool BaseOrder::IsItemAvailableInOrder(const std::string& itemId) const {
    return _orderItemDict.find(itemId) != _orderItemDict.end();
}

std::vector<std::string> BaseOrder::GetNotReadyItems() const {
    std::vector<std::string> ids;
    for (const OrderItem& item : orderItems)
        if (!item.isReady) ids.push_back(item.itemId);
    return ids;
}

std::string BaseOrder::GetFirstNotReadyItem() const {
    for (const OrderItem& item : orderItems)
        if (!item.isReady) return item.itemId;
    return {};
}

ServableItemHandler* BaseOrder::FindServableItemHandler() const {
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<ServableItemHandler>();
}

IGameOrderView* BaseOrder::FindGameOrderView() const {
    return KestrunFramework::CustomBehaviour::FindOneInLibrary<IGameOrderView>();
}

void BaseOrder::ArrangeStrip() const {
    if (IGameOrderView* strip = FindGameOrderView()) {
        strip->ArrangeOrderListData();
        strip->SetSiblingIndexOfOrderViews();
    }
}

// True for an order with no slots, as all_of is on an empty range, while AnyReady is false there.
bool BaseOrder::AllReady() const {
    return std::all_of(orderItems.begin(), orderItems.end(), [](const OrderItem& item) { return item.isReady; });
}

bool BaseOrder::AnyReady() const {
    return std::any_of(orderItems.begin(), orderItems.end(), [](const OrderItem& item) { return item.isReady; });
}

}  // namespace Orvyn::CoreGame::OrderSystem
