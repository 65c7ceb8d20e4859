#pragma once

#include <string>
#include <vector>

#include "content/orders/base_order_handler.h"
#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {
class LongOrderManager;
}

namespace Orvyn::CoreGame::OrderSystem {

// The current long order on the board.
class LongOrder final : public BaseOrder {
public:
    using BaseOrder::BaseOrder;
    Orvyn::OrderType OrderType() const override { return Orvyn::OrderType::Long; }
};

// The board's handler of the accepted long order: its card at each board start, its serve
// and, once served, the removal of its item chain and its generator chain from the board,
// the storage and the gift queue.
class LongOrderHandler : public BaseOrderHandler {
public:
    // Once per board session.
    void Init() override;
    void OnOrderServe(const std::string& orderId);
    // Opens the completion popup, whose collect button runs `serveOrder`.
    void OrderServeAnimationComplete(NeighbourAction serveOrder);
    void RemoveItemFromData();
    const std::vector<std::string>& ItemsToRemove() const { return itemsToRemove; }

private:
    LongOrderManager* Manager() const;
    void CacheCategoryIdForRemove();

    bool isInitialized = false;
    std::vector<std::string> itemsToRemove;
};

}  // namespace Orvyn::CoreGame::OrderSystem
