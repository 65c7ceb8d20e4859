#pragma once

namespace Orvyn::CoreGame {

// The star pass offer popup (the super pass and the chef pass), opened by the popup rotation,
// the star pass window and the daily tasks; stamps "StarPassOfferPopup" when it shows.
class IStarPassPurchaseOfferPopUp {
public:
    virtual ~IStarPassPurchaseOfferPopUp() = default;
    virtual void ShowView() = 0;
};

}  // namespace Orvyn::CoreGame
