#pragma once

#include <functional>
#include <string>

#include "purchases/buttons/iap_based_purchase_button.h"

namespace Orvyn::Feature::AdPass {

// The advert pass's purchase button for one store product: the product's price (the store
// button's), and a press that tells the callback whether the product was paid. The purchase
// itself is the seller's (its `purchase` step, given the two answers): the pass's manager
// refuses it before the store is asked when nothing is left to buy. Without a product a press
// reports failure at once and asks nobody.
class IapPurchaseButton : public CommonPurchaseSystem::IAPBasedPurchaseButton {
public:
    using Callback = std::function<void(bool)>;
    using Purchase = std::function<void(std::function<void()> onSuccess, std::function<void()> onFail)>;

    // Keeps all three (an empty product id: no product) and shows the product's price.
    void SetData(const std::string& productId, Callback callback, Purchase purchase);
    void OnButtonClick() override;
    void OnButtonPress() { OnButtonClick(); }

    bool HasProduct() const { return !PackageId().empty(); }

private:
    Callback _callback;
    Purchase _purchase;
};

}  // namespace Orvyn::Feature::AdPass
