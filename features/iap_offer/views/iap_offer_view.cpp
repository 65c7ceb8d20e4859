/*
 * Runs an offer's popup, drawing its title, time, prices and packs from the offer's data and the
 * progress held by the manager. Initialize sets the offer and the timer callbacks and has to come
 * before ShowView, which reads the progress and redraws everything. A purchase or a claim is first
 * recorded through the manager, then the progress is read again, and a short delayed routine
 * redraws the slots. That routine also unlocks the free packs after the full purchase, or closes
 * the popup once nothing is left to claim.
 */
#include "features/iap_offer/views/iap_offer_view.h"

#include <string>

#include "engine/core/bind_to.h"
#include "engine/routine/routine.h"
#include "features/iap_offer/i_iap_offer_icon.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/iap_offer_runtime_handler.h"
#include "purchases/iap/iap_manager.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

IAPOfferManager* IAPOfferView::Manager() const { return ml() ? FindOne<IAPOfferManager>() : nullptr; }

void IAPOfferView::Initialize(const IAPOfferDataSO& offer) {
    // The reference type holds a non-const pointer, hence the cast; the code here only reads the
    // offer through it. It is set before the handler is looked up, so the popup knows its offer
    // even without timers.
    _currentOffer = Engine::Ref<IAPOfferDataSO>(const_cast<IAPOfferDataSO*>(&offer));
    IAPOfferManager* manager = Manager();
    IAPOfferRuntimeHandler* timers = manager ? manager->RuntimeHandler() : nullptr;
    if (!timers) return;
    timers->RegisterOnDurationTimerTickText(OfferId(), this, [this](const std::string& text) { OnTimerTick(text); },
                                            {this, kTickTag});
    timers->RegisterOnDurationOver(OfferId(), this, [this] { OnOfferDurationOver(); }, {this, kDurationOverTag});
}

void IAPOfferView::OnDestroy() {
    DropFakePriceCallback();
    UI::BaseView::OnDestroy();
    IAPOfferManager* manager = Manager();
    if (IAPOfferRuntimeHandler* timers = manager ? manager->RuntimeHandler() : nullptr) {
        timers->DeRegisterOnDurationTimerTickText(OfferId(), {this, kTickTag});
        timers->DeRegisterOnDurationOver(OfferId(), {this, kDurationOverTag});
    }
}

// The slots draw from this stored progress and not from the manager, so it has to be read again
// after each recorded purchase or claim. With no progress, packs count as neither bought nor
// claimed.
void IAPOfferView::ReadProgress() {
    IAPOfferManager* manager = Manager();
    if (manager && _currentOffer)
        _currentProgress = manager->GetOfferProgress(OfferId());
    else
        _currentProgress.reset();
}

void IAPOfferView::ShowView() {
    ReadProgress();
    const IAPOfferDataSO* offer = _currentOffer.get();
    if (Engine::LocalisationParams* params = _offerNameParams.get(); params && offer)
        params->SetParameterValue(kCountParameter, std::to_string(offer->TriggerValue()), false);
    if (Engine::LocalisedText* title = _offerNameText.get(); title && offer && offer->trigger) {
        const auto type = static_cast<std::size_t>(offer->trigger->TriggerType());
        // A type past the end of the list, or one with an empty entry, leaves the title's present
        // term. With the three terms BuildView sets, 2 gives the area title and 3 changes nothing.
        if (type < _offerNameTerms.size() && !_offerNameTerms[type].empty()) title->SetTerm(_offerNameTerms[type]);
    }
    UpdateDiscountRateUI();
    RefreshUI();
    UpdateTimerUI();
    UI::BaseView::ShowView();
    // While a bought offer has a free pack left, the player leaves by claiming it; an offer
    // with nothing left to claim keeps its close button, so no popup is ever left without a way
    // out.
    const IAPOfferManager* manager = Manager();
    SetCloseButton(!(manager && manager->IsOfferFullyPurchased(OfferId()) && !manager->IsOfferFullyClaimed(OfferId())));
}

void IAPOfferView::RefreshUI() {
    UpdatePurchasePacksUI();
    UpdateFreePacksUI();
}

void IAPOfferView::UpdateTimerUI() {
    IAPOfferManager* manager = Manager();
    IAPOfferRuntimeHandler* timers = manager ? manager->RuntimeHandler() : nullptr;
    if (!timers) return;
    const bool running = timers->IsOfferInDuration(OfferId());
    // The ticks come a second apart: until the first, the text would be blank or a past value.
    if (Engine::Text* timer = _timerText.get())
        timer->SetText(running ? IAPOfferRuntimeHandler::GetFormattedTime(timers->GetRemainingSeconds(OfferId()))
                               : std::string(kTimeOverText));
    // The row goes away only when the window is over and the offer is fully bought. A window that
    // ran out on an unbought offer keeps the row, with the time-over text in it.
    SetActive(_timerRow, running || !manager->IsOfferFullyPurchased(OfferId()));
}

bool IAPOfferView::IsFakePricePackPurchased() const {
    const IAPOfferDataSO* offer = _currentOffer.get();
    return offer && !offer->purchasePacks.empty() && _currentProgress &&
           _currentProgress->HasPurchasedPack(offer->purchasePacks.front().packId);
}

void IAPOfferView::SetCloseButton(bool shown) { SetActive(_closeButtonObject, shown); }

// An empty result means there is no price to strike through: no offer, no discount or no paid
// pack. The callers take the empty id as "nothing to wait for".
std::string IAPOfferView::GetFakePriceProductId() const {
    const IAPOfferDataSO* offer = _currentOffer.get();
    if (!offer || offer->discountRate <= 0 || offer->purchasePacks.empty()) return {};
    return offer->purchasePacks.front().ProductId();
}

void IAPOfferView::DropFakePriceCallback() {
    if (_fakePriceProductId.empty()) return;
    if (auto* store = ml() ? FindOne<Plugins_InAppPurchase::IAPManager>() : nullptr)
        store->DeRegisterProductFetchedAction(_fakePriceProductId, {this, kFakePriceTag});
}

// Also runs as its own callback when the product is fetched. The old registration is dropped
// before the id is overwritten, because dropping it needs the id it was made under; this also
// keeps repeated calls from piling up registrations.
void IAPOfferView::UpdateDiscountRateUI() {
    DropFakePriceCallback();
    _fakePriceProductId = GetFakePriceProductId();
    std::string text;
    const IAPOfferManager* manager = Manager();
    const bool shown = manager && manager->TryGetFakePrice(OfferId(), text) && !IsFakePricePackPurchased();
    if (Engine::Text* fake = _fakePriceText.get()) {
        fake->gameObject()->SetActive(shown);
        if (shown) fake->SetText(text);
    }
    if (_fakePriceProductId.empty()) return;
    auto* store = ml() ? FindOne<Plugins_InAppPurchase::IAPManager>() : nullptr;
    std::string price;
    // Waiting makes sense only for a product that is not fetched yet and has no price. The fetched
    // test also keeps the callback from registering itself again when a fetch brought no price.
    if (!store || store->TryGetLocalizedPriceString(_fakePriceProductId, price) ||
        store->IsProductFetched(_fakePriceProductId))
        return;
    // The store's price comes later: the strike-through text is written again from it.
    store->RegisterProductFetchedAction(_fakePriceProductId, this, [this] { UpdateDiscountRateUI(); },
                                        {this, kFakePriceTag});
}

void IAPOfferView::UpdatePurchasePacksUI() {
    const IAPOfferDataSO* offer = _currentOffer.get();
    const std::size_t packs = offer ? offer->purchasePacks.size() : 0;
    // Goes over the slots and not the packs: with three slots and two packs, the third slot is
    // hidden and gets no data.
    for (std::size_t i = 0; i < _purchasePackViews.size(); ++i) {
        IAPOfferPurchasePackView* slot = _purchasePackViews[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(i < packs);
        if (i >= packs) continue;
        const IAPOfferPackDataSO& pack = offer->purchasePacks[i];
        const bool purchased = _currentProgress && _currentProgress->HasPurchasedPack(pack.packId);
        // The pack's id is captured by value, since the callback runs long after this loop's
        // reference to the pack is gone.
        slot->SetData(pack, purchased,
                      Engine::BindTo(this, [this, packId = pack.packId] { OnPurchasePackSuccess(packId); }));
    }
    // RefreshUI does not go through UpdateDiscountRateUI, so the struck-through price is hidden
    // here once the first pack is bought.
    if (IsFakePricePackPurchased())
        if (Engine::Text* fake = _fakePriceText.get()) fake->gameObject()->SetActive(false);
}

void IAPOfferView::UpdateFreePacksUI() {
    const IAPOfferDataSO* offer = _currentOffer.get();
    const IAPOfferManager* manager = Manager();
    const bool fullyPurchased = manager && manager->IsOfferFullyPurchased(OfferId());
    for (const auto& overlay : _freePacksLockedOverlays) SetActive(overlay, !fullyPurchased);
    const std::size_t packs = offer ? offer->freePacks.size() : 0;
    SetActive(_freePacksSection, packs > 0);
    for (std::size_t i = 0; i < _freePackViews.size(); ++i) {
        IAPOfferFreePackView* slot = _freePackViews[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(i < packs);
        if (i >= packs) continue;
        const IAPOfferPackDataSO& pack = offer->freePacks[i];
        const bool claimed = _currentProgress && _currentProgress->HasClaimedFreePack(pack.packId);
        // A free pack is in one of three states: locked (offer not fully bought), claimable, or
        // claimed. Without a manager the offer counts as not fully bought, so the locks stay on.
        const bool claimable = fullyPurchased && !claimed;
        slot->SetData(pack, claimable, claimed,
                      Engine::BindTo(this, [this, packId = pack.packId] { OnFreeClaimPackSuccess(packId); }));
    }
}

void IAPOfferView::OnTimerTick(const std::string& text) {
    if (Engine::Text* timer = _timerText.get()) timer->SetText(text);
}

void IAPOfferView::OnOfferDurationOver() {
    if (Engine::Text* timer = _timerText.get()) timer->SetText(kTimeOverText);
    // A purchase that reached the window's limit closed the window: what is left, the free
    // packs' claim, does not end, so no time is shown rather than a window run out.
    const IAPOfferManager* manager = Manager();
    if (manager && manager->IsOfferFullyPurchased(OfferId())) SetActive(_timerRow, false);
}

void IAPOfferView::OnPurchasePackSuccess(const std::string& packId) {
    IAPOfferManager* manager = Manager();
    const IAPOfferDataSO* offer = _currentOffer.get();
    if (!manager || !offer) return;
    // Recorded before the progress is read and the full purchase is asked about, as both answers
    // must include this pack.
    manager->OnPurchaseSuccess(OfferId(), packId);
    ReadProgress();
    const bool fullyPurchased = manager->IsOfferFullyPurchased(OfferId());
    if (fullyPurchased) {
        // The completing purchase has already recorded the owed rewards in its own save; this
        // only records them for a cycle that did not.
        manager->AddMissingRewards(*offer);
        SetCloseButton(false);
    }
    // At most one refresh waits at a time, so a second purchase within the delay starts the wait
    // over. The full purchase is not lost by this, as the newer call has asked the manager again.
    if (_refresh) StopCoroutine(_refresh);
    _refresh = StartCoroutine(RefreshAfterPurchase(fullyPurchased));
}

Engine::Routine IAPOfferView::RefreshAfterPurchase(bool becameFullyPurchased) {
    // The view may be destroyed during the wait, so this reference is tested before any member is
    // touched.
    Engine::Ref<IAPOfferView> alive(this);
    co_await Engine::WaitForSeconds(kRefreshDelay);
    if (!alive) co_return;
    // Cleared first, so a later purchase or claim does not try to stop a routine that is past its
    // wait.
    _refresh = {};
    RefreshUI();
    if (!becameFullyPurchased) co_return;
    const IAPOfferManager* manager = Manager();
    // An offer without free packs has nothing left to claim once bought: it ends here, as the
    // last claim ends any other.
    if (manager && manager->IsOfferFullyClaimed(OfferId())) {
        CloseFullyClaimed();
        co_return;
    }
    // Comes after RefreshUI, which has just given the slots their claimable state. Slots the offer
    // does not use are inactive and are passed over.
    for (const auto& slot : _freePackViews)
        if (IAPOfferFreePackView* view = slot.get(); view && view->gameObject()->activeInHierarchy())
            view->PlayUnlockAnimation();
}

void IAPOfferView::OnFreeClaimPackSuccess(const std::string& packId) {
    IAPOfferManager* manager = Manager();
    if (!manager) return;
    manager->OnFreeClaimSuccess(OfferId(), packId);
    ReadProgress();
    if (_refresh) StopCoroutine(_refresh);
    _refresh = StartCoroutine(RefreshAfterClaim());
}

Engine::Routine IAPOfferView::RefreshAfterClaim() {
    Engine::Ref<IAPOfferView> alive(this);
    co_await Engine::WaitForSeconds(kRefreshDelay);
    if (!alive) co_return;
    _refresh = {};
    RefreshUI();
    const IAPOfferManager* manager = Manager();
    // With another free pack still unclaimed the popup stays open for it.
    if (manager && manager->IsOfferFullyClaimed(OfferId())) CloseFullyClaimed();
}

void IAPOfferView::CloseFullyClaimed() {
    IAPOfferManager* manager = Manager();
    if (IIAPOfferIcon* icon = manager ? manager->TryGetOfferIcon(OfferId()) : nullptr) icon->HideIcon();
    HideView();
}

void IAPOfferView::AfterHideFxComplete() {
    DropFakePriceCallback();
    UI::BaseView::AfterHideFxComplete();
    // Undoes the hiding done for a bought offer, so the next showing starts with a close button
    // until ShowView decides again.
    SetCloseButton(true);
    if (IAPOfferManager* manager = Manager()) manager->ClearPurchaseState(OfferId());
}

}  // namespace Orvyn::Feature::IAPOffer
