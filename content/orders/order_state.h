#pragma once

#include <cstdint>

namespace Orvyn::CoreGame::OrderSystem {

// How far the board covers an order. Order strips sort by it, highest first, so an order that
// has just become complete comes before one that has been complete a while.
enum class OrderState : std::int32_t {
    // Created, not evaluated yet.
    None = 0,
    Incomplete = 1,
    PartiallyComplete = 2,
    // As PartiallyComplete, and the last offer changed a slot.
    RecentlyPartiallyComplete = 3,
    FullyComplete = 4,
    // As FullyComplete, set by the offer in which the order became complete.
    RecentlyFullyComplete = 5,
    // Never assigned: a served order leaves its handler instead.
    Served = 6,
};

}  // namespace Orvyn::CoreGame::OrderSystem
