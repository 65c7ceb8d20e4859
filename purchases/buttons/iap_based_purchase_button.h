#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/text.h"
#include "purchases/buttons/base_purchase_button.h"

namespace Orvyn::Plugins_InAppPurchase {
class IAPManager;
}

namespace Orvyn::CommonPurchaseSystem {

// Paid through the store: shows the product's price (the store's, else the catalogue's default,
// else "$ 0.00") and a tap asks the game purchase handler for the product. The seller's success
// or fail action runs only once the store has answered, never inside the tap. While the store
// has not delivered the product yet, a shown button waits for it and shows its price when it
// arrives; a hidden one stops waiting. The seller also registers its grant for the product
// (RegisterSellerGrant), which the button does not do: an order no tap waits for is the
// seller's, not its button's.
class IAPBasedPurchaseButton : public BasePurchaseButton {
public:
    // The key the button waits for a product with, so that a second wait replaces the first.
    static constexpr std::uintptr_t kPriceRefreshTag = 1;

    Engine::Ref<Engine::Text> _iapPriceText;

    CommonPurchaseSystem::PurchaseType PurchaseType() const override { return CommonPurchaseSystem::PurchaseType::IAP; }

    // Either action may be none. An empty product id shows nothing; its tap fails in the store.
    void SetData(const std::string& productId, Action successAction, Action failAction = {});
    void OnButtonClick() override;

    const std::string& PackageId() const { return _packageId; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Plugins_InAppPurchase::IAPManager* IAPManager() const;
    Engine::SignalKey PriceRefreshKey() const { return {this, kPriceRefreshTag}; }
    void UpdatePriceText();
    void OnProductFetched() { UpdatePriceText(); }
    void SendPurchaseViewAnalytics();
    void WithdrawPriceRefresh();

    std::string _packageId;
};

}  // namespace Orvyn::CommonPurchaseSystem
