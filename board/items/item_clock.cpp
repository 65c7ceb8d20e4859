/*
 * Turns the stored stamps into whole seconds and skip minutes, each bounded to fit an int32, and
 * gives item types their analytics names.
 */
#include "board/items/item_clock.h"

#include <algorithm>

#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"

namespace Orvyn::CoreGame {

double ItemClock::Now() { return Utility::GetTotalSeconds(Foundation::CustomeTimer::GetCurrentUtcTime()); }

std::int32_t ItemClock::SecondsSince(double stamp) {
    constexpr double kLimit = 1e9;
    // The clamp must precede the cast, since converting a double outside the int32 range is
    // undefined.
    return static_cast<std::int32_t>(std::clamp(Now() - stamp, -kLimit, kLimit));
}

std::int32_t ItemClock::SkipMinutes(std::int32_t seconds) {
    if (seconds <= 0) return 0;
    // Rounding by the remainder avoids adding 59 first, which could overflow near the int32
    // maximum; 125 gives 2 + 1 = 3.
    return seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
}

std::string ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Source: return "Source";
        case ItemType::Breakable: return "Breakable";
        case ItemType::StaticSimpleSource: return "StaticSimpleSource";
        case ItemType::AutomaticStaticSimpleSource: return "AutomaticStaticSimpleSource";
        default: return std::to_string(static_cast<int>(type));
    }
}

}  // namespace Orvyn::CoreGame
