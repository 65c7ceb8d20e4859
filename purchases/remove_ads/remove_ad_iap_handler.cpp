/*
 * Restores, offers and applies the purchase that removes adverts. Init reads the saved record,
 * registers the grant and has the store fetch the products; CheckOwnership and AskNext then ask
 * about one id after another until one is owned, and OnOwnershipAnswer saves the result before it
 * runs the caller's action. A later purchase comes back from the popup to RemoveAdPurchaseSuccess,
 * or from the store's grant to MarkOwned. The running check is kept in check_, so starting another
 * replaces it.
 */
#include "purchases/remove_ads/remove_ad_iap_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/persistence/preference_record.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/time_handler.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "purchases/adverts/game_ad_manager.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/iap/seller_grant.h"
#include "purchases/remove_ads/remove_ad_popup.h"
#include "purchases/remove_ads/remove_ad_purchase_button.h"
#include "purchases/remove_ads/remove_ad_success_popup.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame::IAP {

namespace {
constexpr const char* kLog = "RemoveAdIapHandler: ";
}

std::vector<std::string> RemoveAdIapHandler::ProductIdsToCheck() const {
    std::vector<std::string> ids;
    const CommonPurchaseSystem::IAPPurchaseDataSO* product = _removeAdIapData.get();
    if (!product) return ids;
    auto add = [&ids](const std::string& id) {
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    add(product->PackId());
    // On an iPhone only the id in effect is asked about. Elsewhere the variants follow: with "a"
    // in effect and the variants "a", "", "b" and "a", the list is "a", "b".
    if (!CommonPurchaseSystem::IAPPurchaseDataSO::kIsIPhonePlayer) {
        add(product->PackIdAndroid());
        add(product->PackIdAndroidAB1());
        add(product->PackIdAndroidAB2());
        add(product->PackIdAndroidAB3());
    }
    return ids;
}

void RemoveAdIapHandler::Init(NeighbourAction onDone) {
    _removeAdIapPlayerData = Foundation::ReadPreferenceRecord(playerDataPrefs_);
    // An order the store hands over with no tap waiting (a purchase a kill cut short) is
    // applied as soon as the grant is known.
    const std::string productId = _removeAdIapData.PackId();
    if (!productId.empty()) RegisterSellerGrant(*this, productId, Engine::BindTo(this, &RemoveAdIapHandler::MarkOwned));

    auto answered = Engine::BindTo(this, [this, onDone](bool owned) { OnOwnershipAnswer(owned, onDone); });
    auto* store = FindOne<Plugins_InAppPurchase::IAPManager>();
    const std::vector<std::string> ids = ProductIdsToCheck();
    // The check still runs when there is nothing to fetch, because onDone hangs on its answer.
    // Without ids that answer is false; with ids but no store it is the saved flag.
    if (!store || ids.empty()) {
        if (ids.empty()) Engine::Log::Warning(std::string(kLog) + "no remove-ads product to ask the store about");
        CheckOwnership(answered);
        return;
    }
    store->FetchProductsByIds(ids, Engine::BindTo(this, [this, answered] { CheckOwnership(answered); }));
}

void RemoveAdIapHandler::CheckOwnership(std::function<void(bool)> answer) {
    check_ = OwnershipCheck{};
    check_.ids = ProductIdsToCheck();
    check_.answer = std::move(answer);
    check_.savedOwned = _removeAdIapPlayerData.isRemoveAdPurchased;
    const auto* store = FindOne<Plugins_InAppPurchase::IAPManager>();
    // Noted before the first question. A missing store counts as every id not fetched, which lets
    // a saved purchase stand offline.
    check_.someNotFetched = std::any_of(check_.ids.begin(), check_.ids.end(), [store](const std::string& id) {
        return !store || !store->IsProductFetched(id);
    });
    if (check_.ids.empty()) {
        // The answer is taken out of check_ before it is called, here and in AskNext, so it cannot
        // run twice and may itself start a new check.
        std::exchange(check_.answer, nullptr)(false);
        return;
    }
    AskNext();
}

// Each call asks about one id, and a denial calls it again. With ids "a" and "b", "a" denied and
// "b" owned, next goes to 1, then 2, and the answer is true. If both are denied, the third call
// finds next at 2 and decides from the saved flag.
void RemoveAdIapHandler::AskNext() {
    if (check_.next >= check_.ids.size()) {
        // The store denied every id it knows; a saved purchase stands while the store could
        // not be asked about some id (offline, or the product not delivered).
        const bool owned = check_.savedOwned && check_.someNotFetched;
        if (auto answer = std::exchange(check_.answer, nullptr)) answer(owned);
        return;
    }
    const std::string id = check_.ids[check_.next++];
    auto* store = FindOne<Plugins_InAppPurchase::IAPManager>();
    if (!store) {
        AskNext();
        return;
    }
    auto answered = Engine::BindTo(this, [this](bool owned) {
        if (!owned) {
            AskNext();
            return;
        }
        if (auto answer = std::exchange(check_.answer, nullptr)) answer(true);
    });
    store->CheckPurchaseStatus(id, answered);
}

// A false answer does not clear a saved purchase; the flag is only ever raised here.
void RemoveAdIapHandler::OnOwnershipAnswer(bool owned, const Action& onDone) {
    if (!_removeAdIapPlayerData.isRemoveAdPurchased && owned) {
        Engine::Log::Info(std::string(kLog) + "the store holds the remove-ads product; adverts stay removed");
        _removeAdIapPlayerData.isRemoveAdPurchased = true;
    }
    const auto* time = FindOne<Foundation::TimeHandler>();
    // Runs after the ownership update, so the popup's daily mark is renewed only for a player who
    // still does not own the product.
    if (time && time->IsDayChanged && !_removeAdIapPlayerData.isRemoveAdPurchased)
        _removeAdIapPlayerData.isPopupShownInDay = false;
    // The home view's own check hides it again where the offer cannot be made.
    if (RemoveAdPurchaseButton* button = _removeAdPurchaseButton.get()) button->ShowIcon();
    Save();
    if (onDone) onDone();
}

bool RemoveAdIapHandler::CanShowRemoveAdOffer() const {
    if (_removeAdIapPlayerData.isRemoveAdPurchased) return false;
    const auto* ads = FindOne<Plugin::Ad::GameAdManager>();
    // Either kind of advert is enough for an offer; without an advert manager there is none.
    return ads && (ads->IsBannerAdActive() || ads->IsInterstitialAdActive());
}

void RemoveAdIapHandler::ShowRemoveAdOffer() {
    if (_removeAdIapPlayerData.isPopupShownInDay || _removeAdIapPlayerData.isRemoveAdPurchased || offerQueued_) return;
    RemoveAdPopup* popup = _removeAdPopup.get();
    auto* queue = FindOne<UI::IAutoPopupImmediateQueue>();
    if (!popup || !queue) return;
    // The day is marked when the popup opens, not when it is queued, so an offer still waiting
    // when the game closes does not use up the day. Until then offerQueued_ holds back a second
    // one.
    auto open = Engine::BindTo(this, [this] {
        offerQueued_ = false;
        if (auto* trackers = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) trackers->OnPopupOpenInCoreGame(true);
        OpenRemoveAdPopup();
        _removeAdIapPlayerData.isPopupShownInDay = true;
        Save();
    });
    offerQueued_ = true;
    queue->AddImmediateNextInAutoPopupList(popup, open);
}

void RemoveAdIapHandler::OpenRemoveAdPopup() {
    RemoveAdPopup* popup = _removeAdPopup.get();
    if (!popup) {
        Engine::Log::Error(std::string(kLog) + "no remove-ads offer popup in the scene");
        return;
    }
    popup->Open(_removeAdIapData.PackId(), Engine::BindTo(this, &RemoveAdIapHandler::RemoveAdPurchaseSuccess));
}

void RemoveAdIapHandler::MarkOwned() {
    _removeAdIapPlayerData.isRemoveAdPurchased = true;
    // Saved before the icon and the banner are touched; either may be absent and the purchase
    // still counts.
    Save();
    if (RemoveAdPurchaseButton* button = _removeAdPurchaseButton.get()) button->HideIcon();
    if (auto* ads = FindOne<Plugin::Ad::GameAdManager>()) ads->StopBannerAd();
}

void RemoveAdIapHandler::RemoveAdPurchaseSuccess() {
    MarkOwned();
    RemoveAdSuccessPopup* confirmation = _removeAdSuccessPopup.get();
    auto restart = Engine::BindTo(this, [this] {
        if (auto* loader = Require<Persistence::ISceneLoader>()) loader->RestartGame();
    });
    // Without a confirmation popup the restart is asked for at once. MarkOwned has already saved
    // the ownership, which Init reads back in the next run.
    if (!confirmation) {
        restart();
        return;
    }
    confirmation->Open(restart);
}

}  // namespace Orvyn::CoreGame::IAP
