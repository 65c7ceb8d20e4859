#pragma once

#include "purchases/adverts/interstitial_ad_data.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The interstitial advert component as the advert manager drives it: its rules, its pauses and
// the SDK's interstitial events (InterstitialAd). Found in the scene library.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    // Called once the mediation reported itself initialised.
    virtual void Init() = 0;
    virtual void ShowInterstitialAd(const InterstitialAdData& request) = 0;
    // The SDK has reported an interstitial loaded.
    virtual bool IsInterstitialAdAvailable() const = 0;
    // Interstitials are unlocked for the player and advert removal was not bought.
    virtual bool IsInterstitialAdActive() const = 0;
    // A rewarded advert closed: the pause before the next interstitial starts again.
    virtual void OnRewardedAdShow() = 0;
    virtual void OnLevelChange() = 0;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
