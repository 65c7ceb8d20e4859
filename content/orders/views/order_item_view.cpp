/*
 * Keeps one slot of an order card in step with its order item and with the flash sale. Init binds
 * the slot; after that the item's ready callback and the sale's updates both end in
 * CheckForFlashSaleAvalblity, which works out the badge afresh from the current state.
 */
#include "content/orders/views/order_item_view.h"

#include "board/grid/sprite_handler.h"
#include "board/guidance/i_info_popup_handler.h"
#include "content/orders/order_item.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/core/bind_to.h"

namespace Orvyn::CoreGame {

const std::string& OrderItemView::ItemId() const {
    // A static string, so the returned reference stays valid when no slot is bound.
    static const std::string none;
    return _orderItem ? _orderItem->itemId : none;
}

void OrderItemView::Init(OrderSystem::OrderItem& orderItem) {
    // Kept as a plain pointer, not owned: the order item has to outlive its use here, or be
    // replaced by another Init.
    _orderItem = &orderItem;
    _isItemReady = false;
    if (_itemImage)
        if (auto* sprites = FindOne<SpriteHandler>()) _itemImage->SetSprite(sprites->GetItemSprite(orderItem.itemId));
    OnItemReady(false);
    orderItem.RegisterOnItemReady(Engine::BindTo(this, &OrderItemView::OnItemReady));
    gameObject()->SetActive(true);
    CheckForFlashSaleAvalblity();
}

void OrderItemView::OnItemReady(bool state) {
    // Set before the badge check, which reads it: an item on sale loses its badge when it becomes
    // ready and regains it when it is no longer ready.
    _isItemReady = state;
    if (orderCompleteTick) orderCompleteTick->SetActive(state);
    CheckForFlashSaleAvalblity();
}

void OrderItemView::CheckForFlashSaleAvalblity() {
    if (!_flashSellGO) return;
    const auto* sale = FindOne<IFlashSaleHandler>();
    // Once the board holds the item the player has no reason to buy it.
    _flashSellGO->SetActive(sale && _orderItem && !_isItemReady && sale->IsItemAvailableInSale(ItemId()));
}

void OrderItemView::OnEnable() {
    auto* sale = FindOne<IFlashSaleHandler>();
    // Without a badge there is nothing to update, so no listener is added; OnDisable unregisters
    // in either case, by the same key.
    if (!sale || !_flashSellGO) return;
    sale->RegisterOnUpdateData(this, Engine::BindTo(this, &OrderItemView::CheckForFlashSaleAvalblity));
}

void OrderItemView::OnDisable() {
    if (auto* sale = FindOne<IFlashSaleHandler>()) sale->UnRegisterOnUpdateData(this);
}

void OrderItemView::OnItemClick() { OnTutorialItemClick(); }

void OrderItemView::OnTutorialItemClick() {
    if (auto* popups = FindOne<IInfoPopupHandler>()) popups->ShowPopup(ItemId(), kOpenLocation);
}

}  // namespace Orvyn::CoreGame
