#pragma once

#include <cstdint>
#include <string>

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

// The super charge's own analytics event, found in the scene library; without one it is not
// sent. Both packs report through it, told apart by their product id.
class ISuperChargeOfferAnalyticsHandler {
public:
    virtual ~ISuperChargeOfferAnalyticsHandler() = default;
    // "Super_Charge_IAP_Successful" with the player's day count and core level.
    virtual void SuperChargeIAPSuccessful(const std::string& productId, std::int32_t dayCount, std::int32_t level) = 0;
};

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
