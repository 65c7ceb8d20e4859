/*
 * Answers a failed spend by opening the popup that sells what ran out. HandlePopup compares the
 * reward's name with four currency constants and hands over to one branch; a name that matches
 * none opens nothing. Coins and gems lead to the shop or the gem offer and leaf to its own popup,
 * while energy runs a chain in which one popup's hide action leads to the other.
 * CanShowEnergyOfferFirst decides which of the two energy popups starts that chain. Popups and
 * services are looked up at the moment of use, so a scene may lack some of them.
 */
#include "economy/energy/currency_shortage_popup_handler.h"

#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/purchase_services.h"
#include "contracts/shop/i_shop_view.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/i_energy_analytics_handler.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::CoreGame::Economy {

namespace {

using Persistence::CurrencyConstants;

void OutOfEnergyDisplayed(const KestrunFramework::CustomBehaviour& from, const char* popupName) {
    if (auto* events = from.FindOne<IShortageAnalyticsHandler>()) events->Out_of_Energy_Displayed(popupName);
}

void OutOfGemDisplayed(const KestrunFramework::CustomBehaviour& from, const char* popupName) {
    if (auto* events = from.FindOne<IShortageAnalyticsHandler>()) events->Out_of_Gem_Displayed(popupName);
}

void Toast(const KestrunFramework::CustomBehaviour& from, const char* message) {
    if (auto* toasts = from.FindOne<UI::ToastMessageManager>())
        toasts->PlayCommonToastMessageAnimation(toasts->MainCanvasCentre(), message);
}

}  // namespace

void CurrencyShortagePopupHandler::CountAutoPopup() const {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
}

void CurrencyShortagePopupHandler::HandlePopup(const std::string& rewardName) {
    // Counts the shortage's first popup, before the name is compared; the second popup of an
    // energy chain is counted from the first one's hide action.
    CountAutoPopup();
    if (rewardName == CurrencyConstants::COIN)
        OnNotEnoughCoin();
    else if (rewardName == CurrencyConstants::GEM)
        OnNotEnoughGems();
    else if (rewardName == CurrencyConstants::LEAF)
        OnNotEnoughLeaf();
    else if (rewardName == CurrencyConstants::ENERGY)
        OnNotEnoughEnergy();
}

void CurrencyShortagePopupHandler::OnNotEnoughCoin() {
    if (auto* shop = FindOne<IShopView>()) shop->OpenPopupOnContent(CurrencyConstants::COIN);
    Toast(*this, kNotEnoughCoins);
}

void CurrencyShortagePopupHandler::OnNotEnoughGems() {
    auto* shop = FindOne<IShopView>();
    // The cast answers null both for a missing shop and for one that is not a view; either counts
    // as closed.
    const auto* shopView = dynamic_cast<const UI::BaseView*>(shop);
    const bool shopOpen = shopView && shopView->IsActive();
    auto* offer = FindOne<IDiamondDashOfferHandler>();
    // The offer replaces the shop only while the shop is closed. A player already browsing it is
    // moved to the gem section instead.
    if (offer && offer->IsDiamondDashOfferAvailable() && !shopOpen) {
        OutOfGemDisplayed(*this, "DiamondDash");
        offer->ActiveOffer();
        return;
    }
    if (shop) shop->OpenPopupOnContent(CurrencyConstants::GEM);
    OutOfGemDisplayed(*this, "Shop");
    Toast(*this, kNotEnoughGems);
}

void CurrencyShortagePopupHandler::OnNotEnoughLeaf() {
    if (auto* leaf = FindOne<INotEnoughLeafPopup>())
        leaf->ShowView();
    else
        Engine::Log::Warning("CurrencyShortagePopupHandler: no not-enough-leaf popup in the scene");
}

void CurrencyShortagePopupHandler::OnNotEnoughEnergy() {
    if (CanShowEnergyOfferFirst) {
        // Cleared before the look-up, so a scene without the offer uses up the first turn too, and
        // the next shortage starts with the purchase popup.
        CanShowEnergyOfferFirst = false;
        if (auto* offer = FindOne<EnergyOffer>()) {
            offer->OnHideAction(Engine::BindTo(this, [this] {
                CountAutoPopup();
                ShowPurchasePopupWithInterstitial();
            }));
            offer->ShowView();
            OutOfEnergyDisplayed(*this, "DecoyOffer");
            return;
        }
        // The offer was switched off: straight to the purchase popup.
        ShowPurchasePopupWithInterstitial();
        return;
    }
    if (auto* popup = FindOne<EnergyPurchaseView>()) {
        // From the second shortage on the order is reversed: closing the purchase popup brings up
        // the energy offer. The action is set before the popup is asked to open, because without
        // adverts it opens during the call below.
        popup->OnHideAction(Engine::BindTo(this, [this] {
            auto* offer = FindOne<EnergyOffer>();
            if (!offer) return;
            OutOfEnergyDisplayed(*this, "DecoyOffer");
            CountAutoPopup();
            offer->ShowView();
        }));
    }
    ShowPurchasePopupWithInterstitial();
}

void CurrencyShortagePopupHandler::ShowPurchasePopupWithInterstitial() {
    OutOfEnergyDisplayed(*this, "Default");
    // Bound to this handler, so a late answer from the adverts does nothing once the handler is
    // gone. The popup is looked up when the callback runs, not when the advert starts.
    auto openPopup = Engine::BindTo(this, [this] {
        if (auto* popup = FindOne<EnergyPurchaseView>())
            popup->ShowView();
        else
            Engine::Log::Warning("CurrencyShortagePopupHandler: no energy purchase popup in the scene");
    });
    // The popup opens after the interstitial, or at once without adverts in the scene.
    if (auto* adverts = FindOne<IEconomyAdverts>())
        adverts->ShowInterstitialAd(InterstitialAdPlaceType::OUT_OF_ENERGY_IT, openPopup, openPopup);
    else
        openPopup();
}

}  // namespace Orvyn::CoreGame::Economy
