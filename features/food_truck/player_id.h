#pragma once

#include <cstdint>

namespace Orvyn::Events::FoodTruckEvent {

// Who races: the player is always You; a race has at most four bots. Saved as its number.
enum class PlayerID : std::int32_t { You = 0, Bot1 = 1, Bot2 = 2, Bot3 = 3, Bot4 = 4 };

}  // namespace Orvyn::Events::FoodTruckEvent
