#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame::IAP {

// The offer of the remove-ads product: what it removes, its store price on the purchase
// button, and a close button. A failed purchase leaves it open and changes nothing.
class RemoveAdPopup : public UI::BaseView {
public:
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _purchaseButton;

    // Sets the button up with the product and opens the view; after a purchase the view
    // closes, then the action runs.
    void Open(const std::string& productId, Action onPurchased);
    void OnCloseButtonClick() override { HideView(); }
};

}  // namespace Orvyn::CoreGame::IAP
