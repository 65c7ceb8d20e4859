/*
 * Runs one showing of an energy pack, from filling in the text and store button to one of two
 * endings. A confirmed purchase calls the callback given to ShowPopup, then a coroutine plays the
 * flight and hides the popup. Leaving goes through AskToLeave and OnGiveUp to an advert and then
 * the energy purchase popup. _isPurchaseRunning keeps the two paths apart: while it is set,
 * leaving is ignored.
 */
#include "features/super_charge_offer/super_charge_offer_popup.h"

#include <utility>

#include "contracts/neighbours/purchase_services.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

void SuperChargeOfferPopup::ShowPopup(std::int32_t energyCount, const CommonPurchaseSystem::IAPPurchaseDataRef& product,
                                      std::function<void()> onPurchase, const std::string& leaveConfirmationText) {
    _leaveConfirmationText = leaveConfirmationText;
    _onPurchase = std::move(onPurchase);
    // Cleared at each showing, since a flag left set from an earlier one would make OnPurchase and
    // AskToLeave return at once.
    _isPurchaseRunning = false;
    if (Engine::Text* text = _energyText.get()) text->SetText(std::to_string(energyCount));
    if (CommonPurchaseSystem::IAPBasedPurchaseButton* button = _purchaseButton.get())
        button->SetData(product.PackId(), Engine::BindTo(this, &SuperChargeOfferPopup::OnPurchase));
    ShowView();
}

void SuperChargeOfferPopup::OnPurchase() {
    // A second success call during the flight is dropped, so the callback does not grant twice for
    // one run.
    if (_isPurchaseRunning) return;
    _isPurchaseRunning = true;
    if (_onPurchase) _onPurchase();
    StartCoroutine(PurchaseRoutine());
}

Engine::Routine SuperChargeOfferPopup::PurchaseRoutine() {
    // The popup can be destroyed while the coroutine waits, so this reference is tested after each
    // wait before any member is touched. With 0.5 seconds on either side of the flight's start,
    // the popup hides about 1 second after the purchase.
    Engine::Ref<SuperChargeOfferPopup> alive(this);
    co_await Engine::WaitForSeconds(kFlightWaitSeconds);
    if (!alive) co_return;
    // The flight is display only: the callback has already run, so a scene without flights still
    // closes the popup normally.
    if (auto* flights = FindOne<UI::IRewardFlights>()) {
        Engine::GameObject* from = _energyIcon ? _energyIcon.get() : gameObject();
        flights->PlayCurrencyCollectAnimation(Persistence::CurrencyConstants::ENERGY, from->transform()->position(),
                                              kFlightIcons, 0, {}, {});
    }
    co_await Engine::WaitForSeconds(kFlightWaitSeconds);
    if (!alive) co_return;
    _isPurchaseRunning = false;
    HideView();
}

void SuperChargeOfferPopup::OnCloseClick() { AskToLeave(); }

void SuperChargeOfferPopup::OnBack() { AskToLeave(); }

void SuperChargeOfferPopup::AskToLeave() {
    // The energy is granted and on its way: the popup closes by itself.
    if (_isPurchaseRunning) return;
    if (UI::ReConfirmationPopup* confirmation = _leaveConfirmationPopup.get()) {
        // The offer stays open behind the question; it is hidden only when OnGiveUp runs.
        confirmation->ShowPopup(_leaveConfirmationText, Engine::BindTo(this, &SuperChargeOfferPopup::OnGiveUp));
        return;
    }
    Engine::Log::Warning("[SuperChargeOfferPopup] no leave confirmation; the offer is given up at once");
    OnGiveUp();
}

void SuperChargeOfferPopup::OnGiveUp() {
    HideView();
    if (auto* adverts = FindOne<CoreGame::IEconomyAdverts>()) {
        // Completion and failure both lead to ShowEnergyPurchasePopup, so a failed advert does not
        // end the road to more energy.
        adverts->ShowInterstitialAd(CoreGame::InterstitialAdPlaceType::OUT_OF_ENERGY_IT,
                                    Engine::BindTo(this, &SuperChargeOfferPopup::OnInterstitialComplete),
                                    Engine::BindTo(this, &SuperChargeOfferPopup::OnInterstitialFail));
        return;
    }
    ShowEnergyPurchasePopup();
}

void SuperChargeOfferPopup::ShowEnergyPurchasePopup() {
    auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>();
    auto* purchase = FindOne<CoreGame::Economy::EnergyPurchaseView>();
    if (!purchase) {
        Engine::Log::Warning("[SuperChargeOfferPopup] no energy purchase popup in the scene");
        return;
    }
    // Set before ShowView so the follow-up is in place before the popup can close. The action
    // looks its objects up again because it runs later, when the pointers found above may no
    // longer be valid.
    purchase->OnHideAction(Engine::BindTo(this, [this] {
        if (auto* events = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) events->OnPopupOpenInCoreGame(true);
        if (auto* offer = FindOne<CoreGame::Economy::EnergyOffer>()) offer->ShowView();
    }));
    if (sdk) sdk->OnPopupOpenInCoreGame(true);
    purchase->ShowView();
}

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
