#include "features/ad_pass/views/iap_purchase_button.h"

#include <utility>

#include "engine/core/bind_to.h"

namespace Orvyn::Feature::AdPass {

void IapPurchaseButton::SetData(const std::string& productId, Callback callback, Purchase purchase) {
    _callback = std::move(callback);
    _purchase = std::move(purchase);
    // The store button's actions are unused: the press below asks the seller instead.
    IAPBasedPurchaseButton::SetData(productId, {}, {});
}

void IapPurchaseButton::OnButtonClick() {
    // The answer belongs to the press: a later SetData does not redirect it.
    const Callback answer = _callback;
    const auto tell = [answer](bool paid) {
        if (answer) answer(paid);
    };
    if (!HasProduct() || !_purchase) {
        PlayClickSound();
        tell(false);
        return;
    }
    auto sound = Engine::BindTo(this, [this] { PlayClickSound(); });
    _purchase([tell] { tell(true); }, [tell] { tell(false); });
    sound();
}

}  // namespace Orvyn::Feature::AdPass
