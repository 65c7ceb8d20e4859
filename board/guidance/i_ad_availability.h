#pragma once

#include <cstdint>

namespace Orvyn::CoreGame {

enum class AdLocation : std::int32_t {
    None = 0,
    Bubble = 1,
    EnergyPopup = 2,
    SourceCooldown = 3,
    FlashSale = 4,
    HotPlate = 5
};

// Whether a rewarded advert may be offered at a location, which arrives with the adverts (the
// advert controller). Found in the scene library; without one no advert is available.
class IAdAvailability {
public:
    virtual ~IAdAvailability() = default;
    // An advert is loaded and the location has one left in the player's allowance.
    virtual bool IsAdAvailable(AdLocation location) const = 0;
};

}  // namespace Orvyn::CoreGame
