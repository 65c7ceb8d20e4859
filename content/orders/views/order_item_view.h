#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::OrderSystem {
class OrderItem;
}

namespace Orvyn::CoreGame {

// One requested item on an order card: its picture, a tick while the board holds it, a badge
// while the shop's flash sale offers the item, and a tap that opens the item's information.
class OrderItemView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kOpenLocation = "OrderItem";

    Engine::Ref<Engine::GameObject> orderCompleteTick;
    Engine::Ref<Engine::Image> _itemImage;
    // Optional: the flash-sale badge; a view without one skips the sale.
    Engine::Ref<Engine::GameObject> _flashSellGO;

    // Binds the slot: its picture, the not-ready look, and the slot's one callback.
    void Init(OrderSystem::OrderItem& orderItem);
    void OnItemReady(bool state);
    void CheckForFlashSaleAvalblity();
    virtual void OnItemClick();
    void OnTutorialItemClick();

    const std::string& ItemId() const;
    bool IsItemReady() const { return _isItemReady; }

    // The sale's changes of deals and stock reach the badge while the view is active.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isItemReady = false;
    OrderSystem::OrderItem* _orderItem = nullptr;
};

}  // namespace Orvyn::CoreGame
