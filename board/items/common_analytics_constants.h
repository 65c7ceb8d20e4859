#pragma once

namespace Orvyn::CoreGame {

// The item types, item ids and locations the board reports resource flows and shop openings
// with; the analytics read them as these exact texts.
struct CommonAnalyticsConstants {
    struct ResourceEventItemType {
        static constexpr const char* CORE = "Core";
    };
    static constexpr const char* SELL_ITEM = "SellItem";
    static constexpr const char* UNDO_ITEM = "Undo item";
    static constexpr const char* RECHARGE_SOURCE = "Recharge Source";
    static constexpr const char* COOLDOWN_SKIP_SOURCE = "CooldownSkipSource";
    static constexpr const char* WRAPPED_ITEM_UNLOCK = "Wrapped Item Unlock";
    static constexpr const char* WRAPPED_ITEM_OPEN_LOCATION = "WrappedItemOpen";
    static constexpr const char* SPECIAL_RECHARGE = "Special Recharge";
    static constexpr const char* COOLDOWN_SKIP_SPECIALITEM = "CooldownSkipSpecialItem";
};

}  // namespace Orvyn::CoreGame
