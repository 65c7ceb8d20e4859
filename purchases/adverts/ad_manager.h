#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/adverts/banner_ad_type.h"
#include "purchases/adverts/i_interstitial_ad.h"
#include "purchases/adverts/interstitial_ad_data.h"
#include "purchases/adverts/reward_ad_data.h"
#include "purchases/adverts/rewarded_ad.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The advert system's owner: it starts the SDK's advert mediation and, once the mediation
// reports itself initialised, the banner, the interstitial and the rewarded components, each
// once. The start waits for that report for at most kMediationWaitSeconds of real time: then
// the completion runs without adverts (one warning line), and a report that comes later still
// initialises the components. The interstitial component is found in the scene library;
// without one no interstitial shows and a request fails at once.
class AdManager : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr double kMediationWaitSeconds = 10.0;

    // Each may be missing.
    Engine::Ref<MergeGame::BannerAdType> bannerAd;
    Engine::Ref<RewardedAd> rewardedAd;
    // Runs once: when the mediation reported itself initialised, or the wait for it ended.
    Action _onLoadCompleted;

    void Init(Action onLoadCompleted);
    // The mediation reported itself initialised (each report; the components start once).
    void OnLoadCompleted();
    bool IsInitialized() const { return initialised_; }

    void ShowBannerAd();
    void HideBannerAd();
    void ShowRewardedAd(RewardAdData request);
    void ShowInterstitialAd(const InterstitialAdData& request);
    bool IsRewardedAdAvailable() const;
    bool IsInterstitialAdAvailable() const;
    bool IsInterstitialAdActive() const;
    // A rewarded advert closed: the interstitial's pause starts again.
    void OnRewardedAdShow();
    void OnLevelChange();

    void Awake() override;
    void OnDisable() override;

private:
    IInterstitialAd* Interstitial() const;
    Engine::Routine WaitForMediation();
    void RunCompletion();

    bool initialised_ = false;
    bool waiting_ = false;
    Engine::Coroutine wait_;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
