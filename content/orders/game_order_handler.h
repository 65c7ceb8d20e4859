#pragma once

#include <string>
#include <vector>

#include "content/orders/base_order_handler.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::OrderSystem {

// The board's single entry to its orders: fans every call out to the handlers of its list, in
// the list's order (the level's orders first, then the welcome-back and long orders).
class GameOrderHandler : public KestrunFramework::CustomBehaviour, public IGameOrderHandler {
public:
    // Set by the board's builder, in the order they are initialised and asked.
    std::vector<Engine::Ref<BaseOrderHandler>> _orderHandlers;

    void Init() override;
    void OnServableItemUpdate() override;
    // Every handler is asked; then the strip is re-sorted once.
    bool IsItemAvailable(const std::string& itemId, std::int32_t quantity) override;
    bool IsItemAvailableInOrder(const std::string& itemId) const override;
    std::vector<std::string> GetNotReadyOrderItemsList() const override;
    // The missing ids too: the bubbles pick categories the orders still need.
    std::vector<std::string> GetOrderItemsList() const override;
    std::string GetFirstNotReadyItem() const override;

private:
    IGameOrderView* GameOrderView() const;
};

}  // namespace Orvyn::CoreGame::OrderSystem
