/*
 * Switches the offer's icon and passes a tap on to the handler's popup. ShowIcon and HideIcon act
 * without asking; CheckShowIcon asks the handler first, and hides the icon when there is no
 * handler.
 */
#include "purchases/remove_ads/remove_ad_purchase_button.h"

#include "purchases/remove_ads/remove_ad_iap_handler.h"

namespace Orvyn::CoreGame::IAP {

void RemoveAdPurchaseButton::CheckShowIcon() {
    const auto* handler = FindOne<RemoveAdIapHandler>();
    if (handler && handler->CanShowRemoveAdOffer())
        ShowIcon();
    else
        HideIcon();
}

void RemoveAdPurchaseButton::ShowIcon() {
    if (Engine::GameObject* icon = _icon.get()) icon->SetActive(true);
}

void RemoveAdPurchaseButton::HideIcon() {
    if (Engine::GameObject* icon = _icon.get()) icon->SetActive(false);
}

void RemoveAdPurchaseButton::OnClick() {
    if (auto* handler = Require<RemoveAdIapHandler>()) handler->OpenRemoveAdPopup();
}

}  // namespace Orvyn::CoreGame::IAP
