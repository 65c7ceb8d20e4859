#pragma once

#include "contracts/ads/ad_location.h"

namespace Orvyn::CoreGame {

// Whether a rewarded advert may be offered at a location: the advert controller's question
// (IAdController), for the features that only ask it. Found in the scene library; without one
// no advert is available.
class IAdAvailability {
public:
    virtual ~IAdAvailability() = default;
    // An advert is loaded and the location has one left in the player's allowance.
    virtual bool IsAdAvailable(AdLocation location) const = 0;
};

}  // namespace Orvyn::CoreGame
