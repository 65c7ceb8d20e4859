/*
 * Connects a buy button to the store: SetData keeps the seller's actions and registers the grant,
 * and OnClick starts the purchase and runs one of them when the answer comes.
 */
#include "economy/shop/iap_based_purchase_button.h"

#include "contracts/neighbours/purchase_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "ui/sound/click_sound.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::CoreGame::Economy {

void IAPBasedPurchaseButton::SetData(const std::string& productId, Action onSuccess, Action onFail) {
    _productId = productId;
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    // Only an empty label gets this text, so a price already shown stays.
    if (Engine::Text* price = _priceText.get(); price && price->text().empty()) price->SetText("Buy");
    // The seller's grant also answers an order of the product that no tap waits for.
    if (auto* store = FindOne<IStorePurchases>(); store && _onSuccess)
        store->RegisterGrant(_productId, this, _onSuccess);
}

void IAPBasedPurchaseButton::OnClick() {
    UI::PlayClickSound(*this);
    // The action is read when the store answers, not at the tap, so a SetData in between changes
    // what runs.
    auto succeeded = Engine::BindTo(this, [this] {
        if (_onSuccess) _onSuccess();
    });
    auto failed = Engine::BindTo(this, [this] {
        if (_onFail) _onFail();
    });
    if (auto* store = FindOne<IStorePurchases>()) {
        store->Purchase(_productId, succeeded, failed);
        return;
    }
    // Without a store the tap still ends in the failure action, so the seller is not left waiting.
    Engine::Log::Warning("Store: purchases are not available in this scene; \"" + _productId + "\" was not bought");
    failed();
    if (auto* toasts = FindOne<UI::ToastMessageManager>())
        toasts->PlayCommonToastMessageAnimation(transform()->position(), kNotAvailableToast);
}

}  // namespace Orvyn::CoreGame::Economy
