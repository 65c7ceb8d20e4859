#pragma once

#include "purchases/buttons/base_purchase_button.h"

namespace Orvyn::CommonPurchaseSystem {

// Paid by watching an advert. The button shows no advert itself: the seller's success action
// asks for it and grants when the advert completes.
class AdBasedPurchaseButton : public BasePurchaseButton {
public:
    CommonPurchaseSystem::PurchaseType PurchaseType() const override { return CommonPurchaseSystem::PurchaseType::Ad; }
    void SetData(Action successAction) { _successAction = std::move(successAction); }
};

}  // namespace Orvyn::CommonPurchaseSystem
