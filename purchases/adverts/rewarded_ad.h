#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/adverts/reward_ad_data.h"

namespace Orvyn::CoreGame::Plugin::Ad {

// The rewarded video: it hands one request at a time to the SDK and follows the SDK's rewarded
// events. The request waits from the show until the advert is hidden or fails to display, and
// only a waiting request is answered: a second hidden report, or one for an advert this
// request did not start, grants nothing. A grant that throws is logged and the advert still
// closes. An advert closed before its reward runs neither of the request's actions; every
// hidden advert of a request is announced after its close steps, watched or not.
class RewardedAd : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kPreLoaded = "Pre Loaded";

    // The request being shown; none once it was answered.
    std::optional<RewardAdData> _rewardedAdData;
    bool _isRewardAdAvailable = false;
    // The placement of the latest request.
    std::string _location = kPreLoaded;
    // Raised once the advert of a request was hidden, after its grant when it was watched:
    // where a caller that waits on it stops waiting.
    Engine::OwnedSignal<RewardedAd> onAdHidden;

    const std::string& PlacementLocation() const { return _location; }
    bool IsRewardedAdAvailable() const { return _isRewardAdAvailable; }
    bool IsInitialised() const { return initialised_; }

    // Once the mediation reported itself initialised: listens to the SDK's six rewarded events.
    void Init();
    // Asks the SDK for the video whether or not one is loaded (the SDK's display failure then
    // answers). Before the mediation started the request fails at once.
    void ShowRewardedAd(RewardAdData request);

    // The SDK's rewarded events, on the main thread.
    void OnRewardedAdAvailable();
    void OnRewardedAdUnavailable();
    void OnRewardedAdClicked();
    void OnRewardedAdDisplayed();
    void OnRewardedAdDisplayFailed();
    void OnRewardedAdHidden(bool grantReward);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    // The placement of the request being shown, empty when there is none.
    std::string Placement() const;
    void GrantReward(const RewardAdData& request);
    void HideBufferingScreen();

    bool initialised_ = false;
    bool subscribed_ = false;
    std::uint64_t availableToken_ = 0, unavailableToken_ = 0, clickedToken_ = 0, displayedToken_ = 0,
                  displayFailedToken_ = 0, hiddenToken_ = 0;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
