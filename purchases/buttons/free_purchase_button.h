#pragma once

#include "purchases/buttons/base_purchase_button.h"

namespace Orvyn::CommonPurchaseSystem {

// Takes the thing for nothing: the tap runs the seller's success action.
class FreePurchaseButton : public BasePurchaseButton {
public:
    CommonPurchaseSystem::PurchaseType PurchaseType() const override {
        return CommonPurchaseSystem::PurchaseType::Free;
    }
    void SetData(Action successAction) { _successAction = std::move(successAction); }
};

}  // namespace Orvyn::CommonPurchaseSystem
