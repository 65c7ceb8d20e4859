/*
 * Posts a reminder after a fixed number of hours when an order is ready. The ready flag lives in
 * orderNotificationData, refreshed from the order source when there is one.
 */
#include "gameflow/notifications/order_complete_notification.h"

#include <cstdint>

#include "contracts/notifications/notification_sources.h"

namespace Orvyn::CoreGame {

void OrderCompleteNotification::GenerateNotification() {
    // Quiet when absent: the flag set through SetNotificationTime then decides alone.
    if (const auto* orders = FindOne<IOrderReadiness>()) SetNotificationTime(orders->IsAnyOrderReady());
    if (!IsAnyOrderReady()) return;
    // A delay of 2 hours becomes 7200 s. Without the asset the 0 avoids a null dereference, and
    // Post logs the missing data.
    const std::int64_t delay =
        _fixHourNotificationSO ? _fixHourNotificationSO->delayHourOfNotification * SecondsPerHour : 0;
    Post(_fixHourNotificationSO, delay);
}

void OrderCompleteNotification::SetNotificationTime(bool isAnyOrderReady) {
    orderNotificationData.SetValue(isAnyOrderReady);
}

void OrderCompleteNotification::ClearPrefsData() { orderNotificationData.SetValue(false); }

}  // namespace Orvyn::CoreGame
