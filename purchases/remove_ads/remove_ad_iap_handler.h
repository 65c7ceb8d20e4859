#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "persistence/rewards/prefs_constants.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"
#include "purchases/remove_ads/remove_ad_iap_player_data.h"
#include "ui/views/lazy_ref.h"

namespace Orvyn::CoreGame::IAP {

class RemoveAdPopup;
class RemoveAdSuccessPopup;
class RemoveAdPurchaseButton;

// The store product that removes the banner and the interstitials for good (rewarded adverts
// stay). At start it restores ownership from the store's entitlement, so a player who bought
// it and lost the game's data (a reinstall) keeps it; after an interstitial it offers the
// product at most once a day; a purchase stops the banner and restarts the game, because the
// banner's permission is fixed for a run at start.
class RemoveAdIapHandler : public KestrunFramework::CustomBehaviour, public IRemoveAdIapHandler {
public:
    using Action = std::function<void()>;

    // Set by the scene builder: the product, the two popups and the home screen icon.
    CommonPurchaseSystem::IAPPurchaseDataRef _removeAdIapData;
    // Made late by the scene (see UI::LazyRef): the offer is queued on a day it is due.
    UI::LazyRef<RemoveAdPopup> _removeAdPopup;
    UI::LazyRef<RemoveAdSuccessPopup> _removeAdSuccessPopup;
    Engine::Ref<RemoveAdPurchaseButton> _removeAdPurchaseButton;

    // After the purchase handler's start, before the advert manager's: the record, the
    // store's answer, then the action.
    void Init(NeighbourAction onDone) override;
    bool IsRemoveAdPurchase() const override { return _removeAdIapPlayerData.isRemoveAdPurchased; }
    // Not owned, and the banner may run this session or interstitials are on.
    bool CanShowRemoveAdOffer() const;
    // When an interstitial closed: the offer, next in the automatic popup queue, once a day.
    void ShowRemoveAdOffer() override;
    // The offer popup's purchase went through: owned, the banner stopped, the confirmation
    // whose button restarts the game.
    void RemoveAdPurchaseSuccess();
    // The offer popup with the product, its purchase leading to RemoveAdPurchaseSuccess.
    void OpenRemoveAdPopup();

    const CommonPurchaseSystem::IAPPurchaseDataRef& RemoveAdIapData() const { return _removeAdIapData; }
    const RemoveAdIapPlayerData& PlayerData() const { return _removeAdIapPlayerData; }
    // The ids the store is asked about: the product id in effect, then the phone's four
    // variant ids, without empty ids and repeats.
    std::vector<std::string> ProductIdsToCheck() const;

private:
    struct OwnershipCheck {
        std::vector<std::string> ids;
        std::size_t next = 0;
        bool someNotFetched = false;
        bool savedOwned = false;
        std::function<void(bool)> answer;
    };

    void CheckOwnership(std::function<void(bool)> answer);
    void AskNext();
    void OnOwnershipAnswer(bool owned, const Action& onDone);
    // Owned from now on: saved, the icon hidden, the banner stopped. Also the product's grant
    // for an order no tap waits for (one the store hands over at a start).
    void MarkOwned();
    void Save() const { playerDataPrefs_.SetValue(_removeAdIapPlayerData); }

    RemoveAdIapPlayerData _removeAdIapPlayerData;
    OwnershipCheck check_;
    // The offer waits in the popup queue: a second interstitial before it opens queues no
    // second one.
    bool offerQueued_ = false;
    Foundation::PersistantVariable<RemoveAdIapPlayerData> playerDataPrefs_{
        std::string(Persistence::PrefsConstants::REMOVE_AD_IAP_PLAYER_DATA)};
};

}  // namespace Orvyn::CoreGame::IAP
