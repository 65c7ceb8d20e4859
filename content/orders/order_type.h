#pragma once

#include <cstdint>

namespace Orvyn {

// The kind of an order: picks its view and its place on the order strip. The numbers are
// those the views' templates and the side boards are keyed by.
enum class OrderType : std::int32_t {
    None = 0,
    Normal = 1,
    Long = 2,
    // The mini-grid and daily-puzzle boards' orders.
    MiniGrid = 3,
    WelcomeBack = 4,
    WaveRush = 5,
    PoolParty = 6,
};

}  // namespace Orvyn
