#include "content/orders/views/order_item_view.h"

#include "board/grid/sprite_handler.h"
#include "board/guidance/i_info_popup_handler.h"
#include "content/orders/order_item.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

using KestrunFramework::CustomBehaviour;

const std::string& OrderItemView::ItemId() const {
    static const std::string none;
    return _orderItem ? _orderItem->itemId : none;
}

void OrderItemView::Init(OrderSystem::OrderItem& orderItem) {
    _orderItem = &orderItem;
    _isItemReady = false;
    if (_itemImage)
        if (auto* sprites = CustomBehaviour::FindOneInLibrary<SpriteHandler>())
            _itemImage->SetSprite(sprites->GetItemSprite(orderItem.itemId));
    OnItemReady(false);
    Engine::Ref<OrderItemView> self(this);
    orderItem.RegisterOnItemReady([self](bool ready) {
        if (self) self->OnItemReady(ready);
    });
    gameObject()->SetActive(true);
    CheckForFlashSaleAvalblity();
}

void OrderItemView::OnItemReady(bool state) {
    _isItemReady = state;
    if (orderCompleteTick) orderCompleteTick->SetActive(state);
    CheckForFlashSaleAvalblity();
}

void OrderItemView::CheckForFlashSaleAvalblity() {
    if (_flashSellGO) _flashSellGO->SetActive(false);
}

void OrderItemView::OnItemClick() { OnTutorialItemClick(); }

void OrderItemView::OnTutorialItemClick() {
    if (auto* popups = CustomBehaviour::FindOneInLibrary<IInfoPopupHandler>()) popups->ShowPopup(ItemId(), kOpenLocation);
}

}  // namespace Orvyn::CoreGame
