#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "board/guidance/discovery_handler.h"
#include "content/orders/long_order/long_order_manager.h"
#include "ui/xp/xp_neighbours.h"

// The small handlers of the board's progress: first sightings of items, orders, long orders
// and levels. Each is a handful of one-event methods.

namespace Orvyn::Analytics {

class DiscoveryAnalyticsHandler : public AnalyticsHandlerBase, public CoreGame::IDiscoveryAnalyticsHandler {
public:
    void Item_Discovered(const std::string& itemId, std::int32_t level) override;
    void Discovery_Reward_Collect(const std::string& itemId, std::int32_t level);
};

class OrderSystemAnalyticsHandler : public AnalyticsHandlerBase {
public:
    const std::string ORDER_NUMBER = "OrderNumber";

    void CustomerOrder_Served(std::int32_t level, const std::string& orderId);
};

class LongOrderAnalyticsHandler : public AnalyticsHandlerBase, public CoreGame::ILongOrderAnalyticsHandler {
public:
    void Long_Order_Accepted(std::int32_t index, std::int32_t level) override;
    void Long_Order_Served(std::int32_t index, std::int32_t level) override;
};

// Level completion and the experience-level popups; the experience methods are hooks that
// send nothing.
class LevelAnalyticsHandler : public AnalyticsHandlerBase, public UI::IExperienceAnalyticsHandler {
public:
    void Level_Complete(std::int32_t level);
    void Event_Level_Complete(const std::string& eventId, std::int32_t level);
    void Level_Complete_Reward_Collect(std::int32_t /*level*/) {}
    void ChefHat_Popup_Open(std::int32_t /*level*/, std::int32_t /*experienceLevel*/) override {}
    void ChefHat_Reward_Collect(std::int32_t /*level*/, std::int32_t /*experienceLevel*/,
                                std::int32_t /*dayCount*/) override {}
    void ChefHatReward_Collect(std::int32_t /*level*/, std::int32_t /*experienceLevel*/,
                               std::int32_t /*dayCount*/) override {}
};

}  // namespace Orvyn::Analytics
