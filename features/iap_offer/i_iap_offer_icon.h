#pragma once

namespace Orvyn::Feature::IAPOffer {

// An offer's button in the home screen's left column. The manager makes one a loaded offer from
// the template the offer's data asset names and files it in the scene library under the offer
// id (its component id).
class IIAPOfferIcon {
public:
    virtual ~IIAPOfferIcon() = default;
    // Once, right after it was made: listens to the offer's timers (IAPOfferRuntimeHandler)
    // under its component id.
    virtual void Initialize() = 0;
    virtual void ShowIcon() = 0;
    virtual void HideIcon() = 0;
};

}  // namespace Orvyn::Feature::IAPOffer
