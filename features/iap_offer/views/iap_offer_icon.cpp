/*
 * Shows and hides an offer's icon as the offer's timers report, and opens the offer's popup on a
 * tap. Initialize hands the runtime handler four callbacks filed under the offer's id, and
 * OnDestroy takes them back by the same pairs of owner and tag, so the id must be set before
 * Initialize and stay the same until OnDestroy. The manager is looked up afresh for each use
 * rather than kept.
 */
#include "features/iap_offer/views/iap_offer_icon.h"

#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/iap_offer_runtime_handler.h"
#include "features/iap_offer/views/iap_offer_view.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::Feature::IAPOffer {

IAPOfferManager* IAPOfferIcon::Manager() const { return ml() ? FindOne<IAPOfferManager>() : nullptr; }

IAPOfferView* IAPOfferIcon::OfferPopup() const {
    // Through the manager, which makes the popup if it still waits in its slot (a look-up by
    // the offer's id would not make it).
    IAPOfferManager* manager = Manager();
    // A view of another class fails the cast and falls through to the search by component id, as a
    // missing manager does.
    if (auto* popup = manager ? dynamic_cast<IAPOfferView*>(manager->TryGetOfferView(Id())) : nullptr) return popup;
    return ml() ? FindOne<IAPOfferView>(KestrunFramework::LookupScope::Id(id)) : nullptr;
}

void IAPOfferIcon::Initialize() {
    IAPOfferManager* manager = Manager();
    IAPOfferRuntimeHandler* timers = manager ? manager->RuntimeHandler() : nullptr;
    // Without a handler nothing is registered and no retry follows, so the icon then changes only
    // through direct calls.
    if (!timers) return;
    timers->RegisterOnDurationStart(Id(), this, [this] { OnDurationStart(); }, {this, kDurationStartTag});
    timers->RegisterOnDurationTimerTickText(Id(), this, [this](const std::string& text) { OnTimerTick(text); },
                                            {this, kTickTag});
    timers->RegisterOnDurationOver(Id(), this, [this] { OnDurationOver(); }, {this, kDurationOverTag});
    timers->RegisterOnCooldownStart(Id(), this, [this] { OnCooldownStart(); }, {this, kCooldownStartTag});
}

void IAPOfferIcon::OnDestroy() {
    IAPOfferManager* manager = Manager();
    IAPOfferRuntimeHandler* timers = manager ? manager->RuntimeHandler() : nullptr;
    if (!timers) return;
    timers->DeRegisterOnDurationStart(Id(), {this, kDurationStartTag});
    timers->DeRegisterOnDurationTimerTickText(Id(), {this, kTickTag});
    timers->DeRegisterOnDurationOver(Id(), {this, kDurationOverTag});
    timers->DeRegisterOnCooldownStart(Id(), {this, kCooldownStartTag});
}

void IAPOfferIcon::OnDurationStart() {
    const IAPOfferManager* manager = Manager();
    if (!manager) return;
    const std::string& offerId = Id();
    // A fully bought offer with a free pack still to claim gets past the last test, so its icon
    // can come back unless a limit or this session's purchase holds it.
    if (manager->IsOfferPurchasedInCurrentSession(offerId) || manager->IsDurationPurchaseLimitReached(offerId) ||
        manager->IsGlobalPurchaseLimitReached(offerId) ||
        (manager->IsOfferFullyPurchased(offerId) && manager->IsOfferFullyClaimed(offerId)))
        return;
    ShowIcon();
}

void IAPOfferIcon::ShowIcon() { gameObject()->SetActive(true); }

void IAPOfferIcon::HideIcon() { gameObject()->SetActive(false); }

bool IAPOfferIcon::IsShown() const { return gameObject()->activeInHierarchy(); }

void IAPOfferIcon::OnTimerTick(const std::string& text) {
    if (Engine::Text* timer = _timerText.get()) timer->SetText(text);
}

void IAPOfferIcon::OnButtonClick() {
    IAPOfferView* popup = OfferPopup();
    if (!popup) return;
    popup->ShowOffer();
    // Comes after the popup check, so a tap that finds no popup reports nothing.
    if (auto* analytics = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) analytics->OnPopupOpenInCoreGame(false);
}

}  // namespace Orvyn::Feature::IAPOffer
