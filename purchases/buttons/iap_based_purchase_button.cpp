#include "purchases/buttons/iap_based_purchase_button.h"

#include "contracts/shop/i_store_purchases.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "purchases/iap/i_iap_purchase_view_analytics.h"
#include "purchases/iap/iap_manager.h"

namespace Orvyn::CommonPurchaseSystem {

Plugins_InAppPurchase::IAPManager* IAPBasedPurchaseButton::IAPManager() const {
    // A button disabled while its scene is torn down has no library left to ask.
    return ml() ? FindOne<Plugins_InAppPurchase::IAPManager>() : nullptr;
}

void IAPBasedPurchaseButton::SetData(const std::string& productId, Action successAction, Action failAction) {
    WithdrawPriceRefresh();
    _packageId = productId;
    _successAction = std::move(successAction);
    _failAction = std::move(failAction);
    UpdatePriceText();
    if (gameObject()->activeInHierarchy()) SendPurchaseViewAnalytics();
}

void IAPBasedPurchaseButton::OnEnable() {
    if (_packageId.empty()) return;
    UpdatePriceText();
    SendPurchaseViewAnalytics();
}

void IAPBasedPurchaseButton::OnDisable() { WithdrawPriceRefresh(); }

void IAPBasedPurchaseButton::UpdatePriceText() {
    Engine::Text* label = _iapPriceText.get();
    if (!label || _packageId.empty()) return;
    Plugins_InAppPurchase::IAPManager* iap = IAPManager();
    if (!iap) {
        Engine::Log::Warning("IAPBasedPurchaseButton: no store purchase service in this scene; the price of " +
                             _packageId + " is not shown");
        return;
    }
    label->SetText(iap->GetIAPPrice(_packageId));
    std::string storePrice;
    if (iap->TryGetLocalizedPriceString(_packageId, storePrice) || iap->IsProductFetched(_packageId)) return;
    // The store's own price replaces the default once the product arrives; a waiting list
    // keeps one entry per key, so showing the button again does not refresh it twice.
    iap->RegisterProductFetchedAction(
        _packageId, this, [this] { OnProductFetched(); }, PriceRefreshKey());
}

void IAPBasedPurchaseButton::WithdrawPriceRefresh() {
    if (_packageId.empty()) return;
    if (Plugins_InAppPurchase::IAPManager* iap = IAPManager())
        iap->DeRegisterProductFetchedAction(_packageId, PriceRefreshKey());
}

void IAPBasedPurchaseButton::SendPurchaseViewAnalytics() {
    Plugins_InAppPurchase::IAPManager* iap = IAPManager();
    const IAPPurchaseDataSO* data = iap ? iap->GetProductData(_packageId) : nullptr;
    if (!data) return;
    if (auto* views = FindOne<Plugins_InAppPurchase::IIAPPurchaseViewAnalytics>())
        views->OnIapPurchaseView(data->nsecEventLocationName);
}

void IAPBasedPurchaseButton::OnButtonClick() {
    // The seller's answer may take the button away with its view; the sound still belongs to the tap.
    auto sound = Engine::BindTo(this, [this] { PlayClickSound(); });
    // The answer belongs to the product tapped: the actions are the ones set with it, kept
    // here, so a seller that shows another product meanwhile still hears about the one that
    // was paid for.
    auto succeeded = [action = _successAction] {
        if (action) action();
    };
    auto failed = [action = _failAction] {
        if (action) action();
    };
    if (auto* store = FindOne<CoreGame::IStorePurchases>()) {
        // The seller's actions are bound to its view, which this button is part of: an answer
        // after the view is gone leaves the paid order owed rather than granted to nobody. The
        // place is the product's purchase view, as the analytics record names it.
        Plugins_InAppPurchase::IAPManager* iap = IAPManager();
        store->Buy({_packageId, iap ? iap->GetPurchaseView(_packageId) : std::string(), this},
                   CoreGame::IStorePurchases::Either(std::move(succeeded), std::move(failed)));
    } else {
        Engine::Log::Warning("IAPBasedPurchaseButton: purchases are not available in this scene; " + _packageId +
                             " is not bought");
        failed();
    }
    sound();
}

}  // namespace Orvyn::CommonPurchaseSystem
