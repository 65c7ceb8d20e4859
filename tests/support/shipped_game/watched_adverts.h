#pragma once

#include <functional>

#include "contracts/neighbours/purchase_services.h"
#include "foundation/component/custom_behaviour.h"

namespace BootScene {

// The advert network as far as an advert button needs it, for a scene without the game's
// advert manager (the shipped game's walks watch its adverts through the SDK's stand-in,
// support/shipped_game/quick_adverts.h): a rewarded advert is always loaded and every one is
// watched to its end at once. What a location allows is the advert controller's, which it
// answers for, as the game's advert manager does.
struct WatchedAdverts : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::CoreGame::IEconomyAdverts {
    int shown = 0;
    bool IsRewardedAdAvailable() const override { return true; }
    void ShowRewardAd(Orvyn::CoreGame::RewardAdPlaceType, std::function<void()> onCompleted,
                      std::function<void()>) override {
        ++shown;
        if (onCompleted) onCompleted();
    }
    void ShowInterstitialAd(Orvyn::CoreGame::InterstitialAdPlaceType, std::function<void()>,
                            std::function<void()> onFailed) override {
        if (onFailed) onFailed();
    }
    std::int32_t GetRemainingAdCount(Orvyn::CoreGame::AdLocation location) const override {
        const auto* quotas = FindOne<Orvyn::CoreGame::IAdController>();
        return quotas ? quotas->GetRemainingAdCount(location) : 0;
    }
    void OnAdWatched(Orvyn::CoreGame::AdLocation location) override {
        if (auto* quotas = FindOne<Orvyn::CoreGame::IAdController>()) quotas->OnAdWatched(location);
    }
};

}  // namespace BootScene
