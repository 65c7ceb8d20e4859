#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::UI {
class LazyView;
}

namespace Orvyn::Feature::IAPOffer {

class IAPOfferDataManager;
class IAPOfferDataSO;
class IAPOfferLoader;
class IAPOfferRuntimeHandler;
class IIAPOfferIcon;
class IIAPOfferView;
struct IAPOfferPlayerData;
struct IAPOffersConfigData;
struct IAPOfferPlayerProgress;

// The in-app offers: time-limited store bundles that open by themselves once their trigger
// (a level, a level on an install day, an area) holds.
//
// At start-up it chooses the offers close enough to their unlock to be needed, has the loader
// fetch their bundles, applies the remote rows, makes one icon (the home screen's left column)
// and one popup per loaded offer from the templates the offer's data asset names, grants the
// free-pack rewards an earlier run left owed, starts each triggered offer's window and queues
// offers to open by themselves within their daily count. The popups record purchases and claims
// through it; each change of the record "IAPOfferDataManager" is saved at once.
//
// A purchase that completes an offer records the free packs' rewards as owed in the same save,
// so a game killed before the player claims them grants them through "Unclaimed Offer Rewards"
// at the next start. Each paid pack's store product has its grant in the purchase road's grant
// table, so an order the store hands over again with no popup waiting is granted as well.
class IAPOfferManager : public KestrunFramework::CustomBehaviour, public CoreGame::IIAPOfferManager {
public:
    static constexpr const char* UNCLAIMED_OFFER_REWARDS = "Unclaimed Offer Rewards";
    static constexpr const char* kResourceItemType = "Shop";
    static constexpr const char* kResourceItemId = "Iap Offer";

    // Registers its fan-out rows.
    void Awake() override;

    // Set by the scene builder: the loader and the timers, and where the icons (the home view's
    // left column) and the popups are made. Without a parent nothing of that kind is made.
    Engine::Ref<IAPOfferLoader> _offerLoader;
    Engine::Ref<IAPOfferRuntimeHandler> _runtimeHandler;
    Engine::Ref<Engine::Transform> iconParent;
    Engine::Ref<Engine::Transform> popupParent;

    IAPOfferManager();
    ~IAPOfferManager() override;
    // Hears the task flow's completed areas (OnAreaComplete).
    void Start() override;
    void OnDestroy() override;

    // ---- The game flow (IIAPOfferManager) ----
    // Chooses, downloads and loads the bundles; onLoaded runs exactly once.
    void ValidateAndLoadOffers(CoreGame::NeighbourAction onLoaded) override;
    void Initialize() override;
    void OnLevelComplete() override;
    void OnMetaGameplayStart() override;
    void OnAreaComplete() override;

    // ---- State ----
    // The chosen remote variant exists and switches the feature on.
    bool IsEnabled() const;
    IAPOfferRuntimeHandler* RuntimeHandler() const { return _runtimeHandler.get(); }
    // The saved progress record; none before Initialize of an enabled feature.
    IAPOfferPlayerData* PlayerData() const { return _playerData.get(); }
    // The loaded offers, in the order their bundles finished loading.
    const std::vector<Engine::Ref<IAPOfferDataSO>>& OfferLookup() const { return _loadedOffers; }
    // Null when the offer is not loaded. The offer lives as long as the manager.
    const IAPOfferDataSO* TryGetOffer(const std::string& offerId) const;
    // Makes the popup if it still waits in its slot.
    IIAPOfferView* TryGetOfferView(const std::string& offerId) const;
    // The offer's popup is made (a start that does not open it leaves it in its slot).
    bool IsOfferViewMade(const std::string& offerId) const;
    IIAPOfferIcon* TryGetOfferIcon(const std::string& offerId) const;
    // The offer's progress, made (and kept in the record) on first use. Only valid while the
    // record lives (the manager's life); callers read it again after each change they ask for.
    IAPOfferPlayerProgress& GetOfferProgress(const std::string& offerId);

    bool IsOfferPurchasedInCurrentSession(const std::string& offerId) const;
    // True for an offer that is not loaded; an offer without paid (free) packs is fully
    // purchased (claimed).
    bool IsOfferFullyPurchased(const std::string& offerId) const;
    bool IsOfferFullyClaimed(const std::string& offerId) const;
    bool CanAutoOpenOffer(const std::string& offerId) const;
    // False for an offer that is not loaded; a limit of -1 never holds, 0 or another negative
    // value holds from the start. A holding limit is logged.
    bool IsDurationPurchaseLimitReached(const std::string& offerId) const;
    bool IsGlobalPurchaseLimitReached(const std::string& offerId) const;

    // ---- Purchases and claims (the popup, after the store purchase succeeded) ----
    // Records and grants the paid pack; the purchase that completes the offer also counts the
    // purchase limits and records every free pack's rewards as owed, all in one save.
    void OnPurchaseSuccess(const std::string& offerId, const std::string& packId);
    // Records and grants the free pack and removes its rewards from the owed list; one save.
    void OnFreeClaimSuccess(const std::string& offerId, const std::string& packId);
    // Records the free packs' rewards as owed, unless the purchase that completed the offer in
    // this cycle already did (OnPurchaseSuccess does it in its own save).
    void AddMissingRewards(const IAPOfferDataSO& offer);
    // An offer fully purchased and fully claimed starts a new purchase cycle (the popup, after
    // it hid).
    void ClearPurchaseState(const std::string& offerId);
    // The strike-through price: the store's price of paid pack 0 raised by discountRate
    // percent, with the store's currency symbol ("$ 0.99" and 100 give "$1.98"). False (and an
    // empty text) without a discount or a price.
    bool TryGetFakePrice(const std::string& offerId, std::string& text) const;
    void SavePlayerData();

    // ---- The show queue ----
    // Opens the next queued offer through the automatic popup queue; the popup runs this again
    // once it has hidden, so queued offers open one after another.
    void TryShowNextOffer();
    // The ids waiting, first first.
    const std::deque<std::string>& OfferShowQueue() const { return _offerShowQueue; }

private:
    // The saved progress's component, logged when the scene has none.
    IAPOfferDataManager* Store() const;
    // The saved progress, or a new empty one (not kept until saved).
    IAPOfferPlayerData SavedData() const;
    void ValidateOffersState();
    void ValidateOfferRuntime(const IAPOfferDataSO& offer);
    void CheckAutoShowOffers(std::int32_t triggerType);
    void Enqueue(const std::string& offerId);
    void OnOfferCooldownOver(const std::string& offerId);
    void CreateOfferViews();
    // A copy of the template at the address under the parent, its offer face filed in the
    // scene library under the offer id; null (logged) when it cannot be made.
    // `file` false leaves the filing to a UI::LazyView slot that made it; `root` is given what
    // the template made.
    KestrunFramework::CustomBehaviour* MakeView(const std::string& address, Engine::Transform* parent,
                                                const std::string& offerId, bool popup, bool file = true,
                                                Engine::GameObject** root = nullptr);
    // The offer's popup in a slot of its own, made when first looked up (its class, the icon's
    // tap, its turn in the popup queue); false when its template is not one made late.
    bool PlaceLatePopup(const IAPOfferDataSO& offer);
    void ShowUnclaimedRewards();
    void GrantUnclaimedRewards();
    void GrantReward(const Foundation::RewardData& reward, bool paid) const;
    void RegisterGrants();
    // The grant of a paid pack whose order no popup waits for: recorded and granted as the
    // popup's purchase would be.
    void GrantRedeliveredPack(const std::string& offerId, const std::string& packId);
    void AppendOwedRewards(const IAPOfferDataSO& offer);
    bool IsInMeta() const;
    std::int32_t CurrentLevel() const;
    std::int32_t CalendarDayCount() const;

    std::unique_ptr<IAPOffersConfigData> _configData;
    std::unique_ptr<IAPOfferPlayerData> _playerData;
    std::deque<std::string> _offerShowQueue;
    std::set<std::string> _offersShownInSession;
    std::set<std::string> _offersPurchasedInSession;
    // The offers whose owed rewards the completing purchase of this cycle recorded.
    std::set<std::string> owedRecordedInCycle_;
    std::vector<Engine::Ref<IAPOfferDataSO>> _loadedOffers;
    // An offer's popup: made, or still in its slot (a start queues one but opens it only at
    // its turn, behind the popups before it).
    struct OfferPopup {
        std::string offerId;
        Engine::Ref<KestrunFramework::CustomBehaviour> made;
        Engine::Ref<UI::LazyView> slot;
    };
    std::vector<OfferPopup> _offerViewLookup;
    std::vector<std::pair<std::string, Engine::Ref<KestrunFramework::CustomBehaviour>>> _offerIconLookup;
    std::vector<std::string> cooldownRegistrations_;
    bool grantsRegistered_ = false;
};

}  // namespace Orvyn::Feature::IAPOffer
