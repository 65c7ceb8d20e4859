#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/orders/base_order_handler.h"
#include "contracts/tutorial/tutorial_type.h"

namespace Orvyn::CoreGame {
class ICoreLevelManager;
class IGameOrderView;
}  // namespace Orvyn::CoreGame

namespace Orvyn::CoreGame::OrderSystem {

// The current level's own orders: made from the level data, less those already served, and
// served through the level manager's Serve, which takes them off this list, records and pays them.
class NormalOrderHandler : public BaseOrderHandler {
public:
    // When set, only the first _numberOfOrder unserved orders are made; the rest come with a
    // later Init.
    bool _isFixNumberOfOrder = false;
    std::int32_t _numberOfOrder = 0;

    void Init() override;
    void InitializeOrderSystem();
    void SetOrderView();
    std::vector<OrderData> GetNewDatas() const;
    std::vector<OrderData> GetAllOrderDatas() const;
    std::vector<OrderData> GetFixOrderDatas() const;
    bool IsOrderAvailable(const std::string& orderId) const;

    // The level manager's serve takes the served order off the strip's list (its card hears
    // OrderServe first); none when no order has the id.
    std::optional<OrderData> TakeServedOrder(const std::string& orderId);
    // The card's customer has left: a completed level queues its popup.
    void OrderServeAnimationComplete();
    // After a serve on level 3 the meta tutorials start once; otherwise an advert may show.
    void CheckForActiveTutorial(std::int32_t levelNo);

    std::int32_t GetTotalTierFromOrderId(const std::string& orderId) const;
    std::vector<OrderPtr> GetOrdersFromDifficulty(std::int32_t minDifficulty, std::int32_t maxDifficulty) const;
    std::vector<OrderPtr> GetOrdersFromDifficulty(std::int32_t difficulty) const;

private:
    ICoreLevelManager* LevelManager() const;
    IGameOrderView* GameOrderView() const;
    // Pending records handed to the events that attach rewards to orders.
    void PrepareEventRewards(const std::vector<OrderData>& pending) const;
    std::vector<OrderData> CollectPending(std::size_t limit) const;

    std::vector<OrderPtr> _ordersWithoutView;
};

}  // namespace Orvyn::CoreGame::OrderSystem
