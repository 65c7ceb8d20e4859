#pragma once

#include <string>

#include "engine/core/log.h"
#include "gameflow/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// Purchases, offers and adverts.

// Connects the store; the action runs when the connection attempt ends.
class IGameIAPHandler {
public:
    virtual ~IGameIAPHandler() = default;
    virtual void Init(NeighbourAction onConnectionAttemptEnded) = 0;
};
// Loads the remove-ads state and asks the store about it.
class IRemoveAdIapHandler {
public:
    virtual ~IRemoveAdIapHandler() = default;
    virtual void Init(NeighbourAction onDone) = 0;
};
// The advert mediation and the banner.
class IGameAdManager {
public:
    virtual ~IGameAdManager() = default;
    virtual void Init(NeighbourAction onMediationInitialised) = 0;
    virtual void ShowBannerAd() = 0;
    virtual void OnLevelChange() = 0;
};
// The rewarded-advert quota.
class IAdController {
public:
    virtual ~IAdController() = default;
    virtual void Init() = 0;
};
// Downloadable in-app offers.
class IIAPOfferManager {
public:
    virtual ~IIAPOfferManager() = default;
    virtual void ValidateAndLoadOffers(NeighbourAction onLoaded) = 0;
    virtual void Initialize() = 0;
    virtual void OnLevelComplete() = 0;
    virtual void OnMetaGameplayStart() = 0;
};
// The store's product catalogue.
class IIAPManager {
public:
    virtual ~IIAPManager() = default;
    virtual void FetchAllProducts(NeighbourAction onFetched) = 0;
};
// The advert pass.
class IAdPassManager {
public:
    virtual ~IAdPassManager() = default;
    virtual void Init() = 0;
    virtual void OnMetaGameplayStart() = 0;
};

// Buys one store product for a feature's purchase button: onSuccess once the store confirms
// it, onFailure when the purchase fails or is cancelled.
class IStorePurchase {
public:
    virtual ~IStorePurchase() = default;
    virtual void BuyProduct(const std::string& productId, NeighbourAction onSuccess, NeighbourAction onFailure) = 0;
};

class PlaceholderGameIAPHandler final : public IGameIAPHandler {
public:
    void Init(NeighbourAction onConnectionAttemptEnded) override { CompleteAtOnce(onConnectionAttemptEnded); }
};
class PlaceholderRemoveAdIapHandler final : public IRemoveAdIapHandler {
public:
    void Init(NeighbourAction onDone) override { CompleteAtOnce(onDone); }
};
// No banner is ever shown, so it takes no room on screen.
class PlaceholderGameAdManager final : public IGameAdManager {
public:
    void Init(NeighbourAction onMediationInitialised) override { CompleteAtOnce(onMediationInitialised); }
    void ShowBannerAd() override {}
    void OnLevelChange() override {}
};
class PlaceholderAdController final : public IAdController {
public:
    void Init() override {}
};
class PlaceholderIAPOfferManager final : public IIAPOfferManager {
public:
    void ValidateAndLoadOffers(NeighbourAction onLoaded) override { CompleteAtOnce(onLoaded); }
    void Initialize() override {}
    void OnLevelComplete() override {}
    void OnMetaGameplayStart() override {}
};
class PlaceholderIAPManager final : public IIAPManager {
public:
    void FetchAllProducts(NeighbourAction onFetched) override { CompleteAtOnce(onFetched); }
};
class PlaceholderAdPassManager final : public IAdPassManager {
public:
    void Init() override {}
    void OnMetaGameplayStart() override {}
};

// Without a store nothing can be bought: every purchase is refused with a line saying so.
class PlaceholderStorePurchase final : public IStorePurchase {
public:
    void BuyProduct(const std::string& productId, NeighbourAction onSuccess, NeighbourAction onFailure) override {
        (void)onSuccess;
        Engine::Log::Warning("[IAPManager] The store is not available; \"" + productId + "\" is not bought.");
        CompleteAtOnce(onFailure);
    }
};

MZ_PLACEHOLDER_OF(IStorePurchase, PlaceholderStorePurchase);
MZ_PLACEHOLDER_OF(IGameIAPHandler, PlaceholderGameIAPHandler);
MZ_PLACEHOLDER_OF(IRemoveAdIapHandler, PlaceholderRemoveAdIapHandler);
MZ_PLACEHOLDER_OF(IGameAdManager, PlaceholderGameAdManager);
MZ_PLACEHOLDER_OF(IAdController, PlaceholderAdController);
MZ_PLACEHOLDER_OF(IIAPOfferManager, PlaceholderIAPOfferManager);
MZ_PLACEHOLDER_OF(IIAPManager, PlaceholderIAPManager);
MZ_PLACEHOLDER_OF(IAdPassManager, PlaceholderAdPassManager);

}  // namespace Orvyn::CoreGame
