#pragma once

#include <cstdint>

namespace Orvyn::CoreGame {

// Where a rewarded advert is offered; the board asks whether one is available there and the
// purchases count what was watched there.
enum class AdLocation : std::int32_t {
    None = 0,
    Bubble = 1,
    EnergyPopup = 2,
    SourceCooldown = 3,
    FlashSale = 4,
    HotPlate = 5
};

}  // namespace Orvyn::CoreGame
