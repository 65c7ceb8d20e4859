#pragma once

#include <cstdint>
#include <functional>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/purchase_services.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/adverts/interstitial_ad_data.h"
#include "purchases/adverts/reward_ad_data.h"
#include "ui/layout/i_game_ad_manager.h"

namespace Orvyn::CoreGame::Plugin::Ad {

class AdManager;

// What every feature calls for adverts: rewarded and interstitial requests, their
// availability, the banner's permission and height. It passes requests to the advert manager
// (AdManager) of the scene; without one no advert is available and a request fails at once.
class GameAdManager : public KestrunFramework::CustomBehaviour,
                      public IGameAdManager,
                      public UI::IGameAdManager,
                      public IEconomyAdverts,
                      public IInterstitialAdManager {
public:
    // The banner's height on a screen of kReferenceScreenHeight pixels.
    static constexpr float kBannerHeight = 150.0f;
    static constexpr float kReferenceScreenHeight = 1920.0f;

    // Fixes the banner permission for the run, then starts the advert manager.
    void Init(NeighbourAction onMediationInitialised) override;

    // Straight to the rewarded component: no availability check.
    void ShowRewardAd(RewardAdData request);
    bool IsRewardedAdAvailable() const override;
    // Only once the SDK reported an interstitial loaded; otherwise the failure action runs.
    void ShowInterstitialAd(const InterstitialAdData& request);
    bool IsInterstitialAdAvailable() const;
    // Interstitials are unlocked for the player and advert removal was not bought.
    bool IsInterstitialAdActive() const;
    // The moments without actions of their own (the map, a serve, a level's end).
    void ShowInterstitialAd(InterstitialAdPlaceType adPlace) override;

    // The developer switch, the banner rule and no removal of adverts bought, asked now.
    bool CanBannerAdActive() const;
    // The banner permission fixed at Init.
    bool IsBannerAdActive() const { return isBannerAdActive_; }
    void ShowBannerAd() override;
    void StopBannerAd();
    void OnLevelChange() override;
    // Screen pixels: screen height x 150 / 1920 while the banner permission holds, else 0.
    float GetBannerAdHeight() const override;

    // The economy's adverts: an advert closed early runs neither action.
    void ShowRewardAd(RewardAdPlaceType place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override;
    // The rewarded component's hidden announcement; an empty handle without one.
    [[nodiscard]] Engine::ScopedConnection ConnectRewardedAdHidden(std::function<void()> handler) override;
    void ShowInterstitialAd(InterstitialAdPlaceType place, std::function<void()> onCompleted,
                            std::function<void()> onFailed) override;
    std::int32_t GetRemainingAdCount(AdLocation location) const override;
    void OnAdWatched(AdLocation location) override;

private:
    AdManager* Manager() const;

    bool isBannerAdActive_ = false;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
