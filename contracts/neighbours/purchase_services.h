#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "contracts/ads/ad_location.h"
#include "contracts/ads/i_ad_availability.h"
#include "contracts/ads/reward_ad_place_type.h"
#include "contracts/neighbours/neighbour.h"
#include "engine/core/connection.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

// Purchases, offers and adverts.

// Connects the store; the action runs when the connection attempt ends.
class IGameIAPHandler {
public:
    virtual ~IGameIAPHandler() = default;
    virtual void Init(NeighbourAction onConnectionAttemptEnded) = 0;
};
// Loads the remove-ads state and asks the store about it (the remove-ads handler of
// purchases/remove_ads/; a scene without one starts with adverts).
class IRemoveAdIapHandler {
public:
    virtual ~IRemoveAdIapHandler() = default;
    virtual void Init(NeighbourAction onDone) = 0;
    // The player has bought the removal of banner and interstitial adverts.
    virtual bool IsRemoveAdPurchase() const = 0;
    // After an interstitial closed: the offer to remove adverts, at most as often as its rule
    // allows.
    virtual void ShowRemoveAdOffer() = 0;
};
// The advert mediation and the banner (the game advert manager of purchases/adverts/).
class IGameAdManager {
public:
    virtual ~IGameAdManager() = default;
    // The action runs once the mediation reported itself initialised, or once the start
    // stopped waiting for it.
    virtual void Init(NeighbourAction onMediationInitialised) = 0;
    virtual void ShowBannerAd() = 0;
    virtual void OnLevelChange() = 0;
};
// The rewarded-advert quotas by location, and whether the banner may run (the advert
// controller). Every feature that offers an advert at a location asks IsAdAvailable before it
// offers one and calls OnAdWatched once the player watched it to its end.
class IAdController : public IAdAvailability {
public:
    // Loads the saved quotas and picks the player's rows for this run.
    virtual void Init() = 0;
    // Adverts left at the location now; 0 where the location has no allowance.
    virtual std::int32_t GetRemainingAdCount(AdLocation location) const = 0;
    // Uses up one advert of the location and saves.
    virtual void OnAdWatched(AdLocation location) = 0;
    // The banner rules of the remote configuration allow the banner now.
    virtual bool IsBannerAdActive() const = 0;
};
// Downloadable in-app offers (features/iap_offer/, IAPOfferManager).
class IIAPOfferManager {
public:
    virtual ~IIAPOfferManager() = default;
    virtual void ValidateAndLoadOffers(NeighbourAction onLoaded) = 0;
    virtual void Initialize() = 0;
    virtual void OnLevelComplete() = 0;
    virtual void OnMetaGameplayStart() = 0;
    // The player has completed an area (offers may be triggered by areas).
    virtual void OnAreaComplete() = 0;
};
// The store's product catalogue.
class IIAPManager {
public:
    virtual ~IIAPManager() = default;
    virtual void FetchAllProducts(NeighbourAction onFetched) = 0;
};
// The advert pass (features/ad_pass/, AdPassManager).
class IAdPassManager {
public:
    virtual ~IAdPassManager() = default;
    virtual void Init() = 0;
    virtual void OnMetaGameplayStart() = 0;
};

// The places adverts are shown for.
enum class InterstitialAdPlaceType : std::int32_t {
    None = 0,
    META_IT = 1,
    OUT_OF_ENERGY_IT = 2,
    ORDER_SERVE_IT = 3,
    ON_LEVEL_COMPLETE_IT = 4
};

// Rewarded and interstitial adverts with their outcome, and the daily advert quota by location
// (its availability is IAdAvailability); the game advert manager answers it. Found in the scene
// library; without one no advert is available.
class IEconomyAdverts {
public:
    virtual ~IEconomyAdverts() = default;
    virtual bool IsRewardedAdAvailable() const = 0;
    // At most one of the actions runs, later: the advert was watched to its end, or it failed
    // to display. An advert closed before its end runs neither: a caller that waits for the
    // advert stops waiting when it is hidden (ConnectRewardedAdHidden).
    virtual void ShowRewardAd(RewardAdPlaceType place, std::function<void()> onCompleted,
                              std::function<void()> onFailed) = 0;
    // The handler runs each time a rewarded advert has been hidden, after its grant when it
    // was watched, for as long as the returned handle lives. Without adverts it never runs.
    [[nodiscard]] virtual Engine::ScopedConnection ConnectRewardedAdHidden(std::function<void()> handler) {
        (void)handler;
        return {};
    }
    // Without an interstitial the failure action runs at once.
    virtual void ShowInterstitialAd(InterstitialAdPlaceType place, std::function<void()> onCompleted,
                                    std::function<void()> onFailed) = 0;
    virtual std::int32_t GetRemainingAdCount(AdLocation location) const = 0;
    virtual void OnAdWatched(AdLocation location) = 0;
};
// The limited-time offers the shortage roads open in place of the shop.
class ISuperChargeOfferHandler {
public:
    virtual ~ISuperChargeOfferHandler() = default;
    virtual bool IsSuperChargeOfferAvailable() const = 0;
    virtual void ActiveOffer() = 0;
};
class IDiamondDashOfferHandler {
public:
    virtual ~IDiamondDashOfferHandler() = default;
    virtual bool IsDiamondDashOfferAvailable() const = 0;
    virtual void ActiveOffer() = 0;
};

}  // namespace Orvyn::CoreGame
