#pragma once

namespace Orvyn::Feature::IAPOffer {

class IAPOfferDataSO;

// An offer's popup. The manager makes one a loaded offer from the template the offer's data
// asset names, files it in the scene library under the offer id (its component id) and queues
// it in the automatic popup queue, so the component behind it is a UI::BaseView.
class IIAPOfferView {
public:
    virtual ~IIAPOfferView() = default;
    // Once, right after it was made. The offer lives as long as the manager that made the popup.
    virtual void Initialize(const IAPOfferDataSO& offer) = 0;
    // Reads the offer's progress from the manager, draws it and shows the popup.
    virtual void ShowOffer() = 0;
};

}  // namespace Orvyn::Feature::IAPOffer
