#pragma once

#include "contracts/analytics/common_analytics_constants.h"

namespace Orvyn::CoreGame {

// The analytics vocabulary, with the board's short names for the item ids and locations it
// reports resource flows and shop openings with.
struct CommonAnalyticsConstants : Analytics::CommonAnalyticsConstants {
    static constexpr const char* SELL_ITEM = ResourceEventItemId::SELL_ITEM;
    static constexpr const char* UNDO_ITEM = ResourceEventItemId::UNDO_ITEM;
    static constexpr const char* RECHARGE_SOURCE = ResourceEventItemId::RECHARGE_SOURCE;
    static constexpr const char* COOLDOWN_SKIP_SOURCE = Location::COOLDOWN_SKIP_SOURCE;
    static constexpr const char* WRAPPED_ITEM_UNLOCK = ResourceEventItemId::WrappedItemUnlock;
    static constexpr const char* WRAPPED_ITEM_OPEN_LOCATION = Location::WRAPPED_ITEM_OPEN;
    static constexpr const char* SPECIAL_RECHARGE = ResourceEventItemId::SPECIAL_RECHARGE;
    static constexpr const char* COOLDOWN_SKIP_SPECIALITEM = Location::COOLDOWN_SKIP_SPECIALITEM;
};

}  // namespace Orvyn::CoreGame
