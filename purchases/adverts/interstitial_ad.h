#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/adverts/i_interstitial_ad.h"
#include "purchases/adverts/interstitial_ad_data.h"
#include "purchases/adverts/interstitial_ad_sdk_runtime_config.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The interstitial advert: applies the SDK's runtime rules ("game_it_ads_cd") to the four
// moments that ask for one and follows the SDK's interstitial events. Without rules every
// moment is off. Between adverts a pause runs in real time (the game's time scale does not
// stretch it): from the run start, after a closed rewarded advert and after each
// interstitial. A request made while a tutorial runs shows nothing and runs its failure
// action, so the road that asked goes on. With a configured reward the advert break popup
// announces the advert, which is asked for kAdBreakDelaySeconds later.
class InterstitialAd : public KestrunFramework::CustomBehaviour, public IInterstitialAd {
public:
    static constexpr const char* kPreLoaded = "Pre Loaded";
    static constexpr double kAdBreakDelaySeconds = 1.0;

    bool _isInterstitialAdAvailable = false;
    // The place name of the latest request.
    std::string adLocation = kPreLoaded;
    // A place missing from the table is off.
    std::map<InterstitialAdPlaceType, bool> interstitialAdTriger;
    // The request being shown; none once its advert closed or failed.
    std::optional<InterstitialAdData> _interstitialAdData;
    bool _canShowAd = false;
    bool _callbacksRegistered = false;
    // Mutable: the rules are read on first use, also from the const questions.
    mutable InterstitialAdSdkRuntimeConfig _sdkRuntimeConfig;

    void Init() override;
    void ShowInterstitialAd(const InterstitialAdData& request) override;
    bool IsInterstitialAdAvailable() const override { return _isInterstitialAdAvailable; }
    // The main-board level has reached the rules' unlock level.
    bool IsInterstitialAdActive() const override;
    void OnRewardedAdShow() override;
    void OnLevelChange() override;

    // The SDK's interstitial events, on the main thread.
    void OnInterstitialAdAvailable();
    void OnInterstitialAdUnavailable();
    void OnInterstitialAdDisplayed();
    void OnInterstitialAdClicked();
    void OnInterstitialAdDisplayFailed();
    void OnInterstitialAdHidden();

    void OnEnable() override;
    void OnDisable() override;

private:
    void FillTriggers();
    bool IsTriggerOn(InterstitialAdPlaceType place) const;
    // The advert manager's answer (no removal of adverts bought), else this component's own.
    bool IsActiveForGame() const;
    void StartPauseTimer(std::int32_t seconds);
    Engine::Routine Pause(double seconds);
    Engine::Routine ShowAfter(double seconds);
    void Subscribe();
    void Unsubscribe();
    std::string Placement() const;

    // Init has asked for the SDK's events; they are listened to while the component is enabled.
    bool wantsEvents_ = false;
    bool pauseRunning_ = false;
    Engine::Coroutine pause_;
    std::uint64_t availableToken_ = 0, unavailableToken_ = 0, clickedToken_ = 0, displayedToken_ = 0,
                  displayFailedToken_ = 0, hiddenToken_ = 0;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
