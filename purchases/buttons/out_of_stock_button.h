#pragma once

#include "purchases/buttons/base_purchase_button.h"

namespace Orvyn::CommonPurchaseSystem {

// Stands where a sold-out thing's button was: it has no actions, so its tap only sounds.
class OutOfStockButton : public BasePurchaseButton {
public:
    CommonPurchaseSystem::PurchaseType PurchaseType() const override {
        return CommonPurchaseSystem::PurchaseType::None;
    }
};

}  // namespace Orvyn::CommonPurchaseSystem
