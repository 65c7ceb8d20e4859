#include "economy/shop/iap_based_purchase_button.h"

#include "contracts/neighbours/purchase_services.h"
#include "engine/core/log.h"
#include "ui/sound/click_sound.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::CoreGame::Economy {

void IAPBasedPurchaseButton::SetData(const std::string& productId, Action onSuccess, Action onFail) {
    _productId = productId;
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
    if (Engine::Text* price = _priceText.get(); price && price->text().empty()) price->SetText("Buy");
}

void IAPBasedPurchaseButton::OnClick() {
    UI::PlayClickSound(*this);
    const Engine::Ref<IAPBasedPurchaseButton> self(this);
    auto succeeded = [self] {
        if (IAPBasedPurchaseButton* button = self.get(); button && button->_onSuccess) button->_onSuccess();
    };
    auto failed = [self] {
        if (IAPBasedPurchaseButton* button = self.get(); button && button->_onFail) button->_onFail();
    };
    if (auto* store = FindOne<IStorePurchases>()) {
        store->Purchase(_productId, succeeded, failed);
        return;
    }
    PlaceholderStorePurchases().Purchase(_productId, succeeded, failed);
    if (auto* toasts = FindOne<UI::ToastMessageManager>())
        toasts->PlayCommonToastMessageAnimation(transform()->position(), kNotAvailableToast);
}

}  // namespace Orvyn::CoreGame::Economy
