#pragma once

#include "contracts/neighbours/neighbour.h"
#include "engine/core/log.h"
#include "purchases/adverts/interstitial_ad_data.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The interstitial advert component as the advert manager drives it: its rules, its pauses and
// the SDK's interstitial events. Found in the scene library; while the game has none, the
// placeholder below answers.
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

// No interstitial is ever shown: a request fails at once, so the road that asked goes on.
class PlaceholderInterstitialAd final : public IInterstitialAd {
public:
    void Init() override {}
    void ShowInterstitialAd(const InterstitialAdData& request) override {
        Engine::Log::Info("Interstitial ad is not available.");
        if (request.adFailedAction) request.adFailedAction();
    }
    bool IsInterstitialAdAvailable() const override { return false; }
    bool IsInterstitialAdActive() const override { return false; }
    void OnRewardedAdShow() override {}
    void OnLevelChange() override {}
};

}  // namespace Orvyn::CoreGame::Plugin::Ad

namespace Orvyn::CoreGame {
MZ_PLACEHOLDER_OF(Plugin::Ad::IInterstitialAd, Plugin::Ad::PlaceholderInterstitialAd);
}
