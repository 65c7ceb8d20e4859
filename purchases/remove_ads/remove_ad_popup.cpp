#include "purchases/remove_ads/remove_ad_popup.h"

#include "engine/core/bind_to.h"

namespace Orvyn::CoreGame::IAP {

void RemoveAdPopup::Open(const std::string& productId, Action onPurchased) {
    // The confirmation opens on a free screen, so the purchase runs after the hide.
    auto purchased = Engine::BindTo(this, [this, onPurchased = std::move(onPurchased)] { HideView(onPurchased); });
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* button = _purchaseButton.get())
        button->SetData(productId, purchased);
    ShowView();
}

}  // namespace Orvyn::CoreGame::IAP
