#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"
#include "ui/helpers/re_confirmation_popup.h"
#include "ui/views/base_view.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

// One energy pack's popup (the scene has one for the super charge and one for the ultra
// charge, told apart by their ids): the energy it gives and the store button with its price.
// A purchase the store confirmed runs the handler's grant at once, flies the energy to its
// counter and closes; a failed or cancelled one leaves the popup open. Leaving (the close button
// or the back key) asks first; giving up plays an interstitial advert, then opens the energy
// purchase popup, which is followed by the energy offer once it closes.
class SuperChargeOfferPopup : public UI::BaseView {
public:
    static constexpr float kFlightWaitSeconds = 0.5f;
    static constexpr int kFlightIcons = 5;

    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _purchaseButton;
    Engine::Ref<Engine::Text> _energyText;
    // Where the energy's flight starts; the popup's own position without one.
    Engine::Ref<Engine::GameObject> _energyIcon;
    Engine::Ref<UI::ReConfirmationPopup> _leaveConfirmationPopup;

    void ShowPopup(std::int32_t energyCount, const CommonPurchaseSystem::IAPPurchaseDataRef& product,
                   std::function<void()> onPurchase, const std::string& leaveConfirmationText);

    // The store button's success action.
    void OnPurchase();
    void OnCloseClick();
    void OnBack() override;
    void OnGiveUp();
    void OnInterstitialComplete() { ShowEnergyPurchasePopup(); }
    void OnInterstitialFail() { ShowEnergyPurchasePopup(); }

    bool IsPurchaseRunning() const { return _isPurchaseRunning; }
    const std::string& LeaveConfirmationText() const { return _leaveConfirmationText; }

private:
    void AskToLeave();
    void ShowEnergyPurchasePopup();
    Engine::Routine PurchaseRoutine();

    std::string _leaveConfirmationText;
    std::function<void()> _onPurchase;
    bool _isPurchaseRunning = false;
};

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
