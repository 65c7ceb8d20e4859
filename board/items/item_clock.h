#pragma once

#include <cstdint>
#include <string>

#include "board/items/item_ids.h"

namespace Orvyn::CoreGame {

// The stored time stamps the board's items keep (seconds of the game clock's UTC time), so a
// reload works a countdown out from the clock.
namespace ItemClock {

// The stored time stamp of the game clock's current UTC time.
double Now();
// Whole seconds from the stored time stamp to now, truncated; a stamp of 0 (never set) or one
// far off stays within a billion seconds either way, so the callers' sums cannot overflow.
std::int32_t SecondsSince(double stamp);
// Whole started minutes of the seconds left: 0 for 0, 1 for 1 to 60, 2 for 61 and so on.
std::int32_t SkipMinutes(std::int32_t seconds);

}  // namespace ItemClock

// The name analytics give the item type ("Source", "Breakable"); the number for the others.
std::string ItemTypeName(ItemType type);

}  // namespace Orvyn::CoreGame
