/*
 * Sends the events for discoveries, served orders, long orders and completed levels. The methods
 * keep no state and turn their arguments straight into a key-value event, a design event or both,
 * so a repeated call sends a repeated event.
 */
#include "analytics/events/level_analytics_handlers.h"

#include "contracts/analytics/common_analytics_constants.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

void DiscoveryAnalyticsHandler::Item_Discovered(const std::string& itemId, std::int32_t level) {
    Send("Item_Discovered", {{C::ITEM_ID, itemId}, {C::LEVEL_NO, Number(level)}});
}

void DiscoveryAnalyticsHandler::Discovery_Reward_Collect(const std::string& itemId, std::int32_t level) {
    Send("Discovery_Reward_Collect", {{C::ITEM_ID, itemId}, {C::LEVEL_NO, Number(level)}});
}

void OrderSystemAnalyticsHandler::CustomerOrder_Served(std::int32_t level, const std::string& orderId) {
    Send("CustomerOrder_Served", {{C::LEVEL_NO, Number(level)}, {ORDER_NUMBER, orderId}});
}

void LongOrderAnalyticsHandler::Long_Order_Accepted(std::int32_t index, std::int32_t level) {
    Send("Long_Order_Accepted", {{C::LongOrderIndex, Number(index)}, {C::LEVEL_NO, Number(level)}});
    // The design id lists the index before the level. That order is part of the id, so changing it
    // would split the data.
    Design(DesignId("Long_Order_Accepted", {Number(index), Number(level)}));
}

void LongOrderAnalyticsHandler::Long_Order_Served(std::int32_t index, std::int32_t level) {
    Send("Long_Order_Served", {{C::LongOrderIndex, Number(index)}, {C::LEVEL_NO, Number(level)}});
    Design(DesignId("Long_Order_Served", {Number(index), Number(level)}));
}

// Design event only; the key-value form exists just for event levels.
void LevelAnalyticsHandler::Level_Complete(std::int32_t level) { Design(DesignId("Level_Complete", {Number(level)})); }

void LevelAnalyticsHandler::Event_Level_Complete(const std::string& eventId, std::int32_t level) {
    // The event id becomes part of the name: an id of "Fair" sends "Fair_Level_Complete", so each
    // event gets a name of its own.
    const std::string name = eventId + "_Level_Complete";
    Send(name, {{C::LEVEL_NO, Number(level)}});
    Design(DesignId(name, {Number(level)}));
}

}  // namespace Orvyn::Analytics
