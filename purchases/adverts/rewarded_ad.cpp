/*
 * Carries a rewarded advert from the caller's request, through the SDK's reports, to one of the
 * caller's actions. The component listens to the SDK only while it is both initialised and
 * enabled. ShowRewardedAd stores the request before it asks for the video, and the display-failed
 * and hidden handlers take it out again before they run the caller's code, so a repeated report
 * finds nothing to answer. _location outlives the request and still names the placement for
 * analytics sent after the answer. Analytics, counters and the buffering screen are looked up at
 * each use and skipped when absent.
 */
#include "purchases/adverts/rewarded_ad.h"

#include <exception>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/tasks/task_engine.h"
#include "purchases/adverts/ad_manager.h"
#include "purchases/adverts/guarded_action.h"
#include "purchases/adverts/i_ads_analytics_handler.h"
#include "purchases/adverts/i_rewarded_ad_count.h"
#include "purchases/adverts/i_rewarded_video_milestones.h"
#include "services/sdk_bridge/adapter/ads_controller.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"
#include "ui/guards/buffering_screen.h"

namespace Orvyn::CoreGame::Plugin::Ad {

namespace {

using Platform::AdAction;
using Platform::AdType;
using TessaraSdk::Mediation::AdsNativeCallbacks;

}  // namespace

// Init and OnEnable may come in either order: on a disabled component this only sets the flag, and
// the next OnEnable subscribes.
void RewardedAd::Init() {
    initialised_ = true;
    if (isActiveAndEnabled()) Subscribe();
}

void RewardedAd::OnEnable() {
    if (initialised_) Subscribe();
}

void RewardedAd::OnDisable() { Unsubscribe(); }

void RewardedAd::Subscribe() {
    // A second pass would overwrite the tokens, leaving the first listeners impossible to remove
    // and each report handled twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& sdk = AdsNativeCallbacks::Instance();
    availableToken_ = sdk.OnVideoAdAvailable.Add(Engine::BindTo(this, &RewardedAd::OnRewardedAdAvailable));
    unavailableToken_ = sdk.OnVideoAdUnAvailable.Add(Engine::BindTo(this, &RewardedAd::OnRewardedAdUnavailable));
    clickedToken_ = sdk.OnVideoAdClicked.Add(Engine::BindTo(this, &RewardedAd::OnRewardedAdClicked));
    displayedToken_ = sdk.OnVideoAdDisplayed.Add(Engine::BindTo(this, &RewardedAd::OnRewardedAdDisplayed));
    displayFailedToken_ = sdk.OnVideoAdDisplayFailed.Add(Engine::BindTo(this, &RewardedAd::OnRewardedAdDisplayFailed));
    hiddenToken_ = sdk.OnVideoAdHidden.Add(Engine::BindTo(this, &RewardedAd::OnRewardedAdHidden));
}

void RewardedAd::Unsubscribe() {
    // OnDisable can come before Init, when no token has been handed out yet.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& sdk = AdsNativeCallbacks::Instance();
    sdk.OnVideoAdAvailable.Remove(availableToken_);
    sdk.OnVideoAdUnAvailable.Remove(unavailableToken_);
    sdk.OnVideoAdClicked.Remove(clickedToken_);
    sdk.OnVideoAdDisplayed.Remove(displayedToken_);
    sdk.OnVideoAdDisplayFailed.Remove(displayFailedToken_);
    sdk.OnVideoAdHidden.Remove(hiddenToken_);
}

std::string RewardedAd::Placement() const {
    return _rewardedAdData ? RewardAdPlaceTypeName(_rewardedAdData->rewardAdPlace) : std::string();
}

void RewardedAd::HideBufferingScreen() {
    if (auto* buffering = FindOne<UI::BufferingScreen>()) buffering->HideView();
}

void RewardedAd::ShowRewardedAd(RewardAdData request) {
    if (!initialised_) {
        // The SDK drops a show before its mediation started: nothing would ever answer.
        Engine::Log::Warning("RewardedAd: the advert mediation has not started; the " +
                             RewardAdPlaceTypeName(request.rewardAdPlace) + " advert fails");
        HideBufferingScreen();
        // The failure action runs inside this call, so a caller sets its waiting state before it
        // asks. A request already waiting and _location are left as they were.
        RunGuarded("RewardedAd", request.adFailedAction, "failure action");
        return;
    }
    // The replaced request is dropped: neither of its actions runs, and onAdHidden is not raised
    // for it here.
    if (_rewardedAdData)
        Engine::Log::Warning("RewardedAd: a new request replaces the " + Placement() + " advert, which never closed");
    _location = RewardAdPlaceTypeName(request.rewardAdPlace);
    _rewardedAdData = std::move(request);
    _isRewardAdAvailable = false;
    HideBufferingScreen();
    TessaraSdk::AdsController::GetInstance().ShowVideoAd();
    // Both calls follow the request, not the SDK's displayed report, so an advert that later fails
    // to display has been counted too.
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) analytics->Rewarded_Ad_Displayed(_location);
    if (auto* count = FindOne<IRewardedAdCount>()) count->IncreaseRewardedAdCount();
}

void RewardedAd::OnRewardedAdAvailable() {
    _isRewardAdAvailable = true;
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) {
        analytics->Rewarded_Ad_Loaded();
        // An advert can load while no request waits; the placement is then empty.
        analytics->AdGAEvent(AdAction::Loaded, AdType::RewardedVideo, Placement());
    }
}

void RewardedAd::OnRewardedAdUnavailable() {
    _isRewardAdAvailable = false;
    // Uses _location rather than Placement(), so a failed load before the first request is
    // reported under kPreLoaded and later ones under the latest placement.
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) analytics->Rewarded_Ad_Failed_To_Load(_location, "", "");
}

void RewardedAd::OnRewardedAdClicked() {
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>())
        analytics->AdGAEvent(AdAction::Clicked, AdType::RewardedVideo, Placement());
}

void RewardedAd::OnRewardedAdDisplayed() {
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>())
        analytics->AdGAEvent(AdAction::Show, AdType::RewardedVideo, Placement());
}

void RewardedAd::OnRewardedAdDisplayFailed() {
    if (!_rewardedAdData) return;
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>())
        analytics->AdGAEvent(AdAction::FailedShow, AdType::RewardedVideo, Placement());
    // Answered: a later report of this advert finds no request.
    RewardAdData request = std::move(*_rewardedAdData);
    // Moving the value out leaves the optional engaged; only the reset marks the request as
    // answered. It comes before the action, so a new advert asked for from there keeps its own
    // request.
    _rewardedAdData.reset();
    RunGuarded("RewardedAd", request.adFailedAction, "failure action");
}

void RewardedAd::OnRewardedAdHidden(bool grantReward) {
    if (!_rewardedAdData) {
        Engine::Log::Warning(std::string("RewardedAd: a hidden report with no request waiting") +
                             (grantReward ? "; nothing granted" : ""));
        return;
    }
    auto* analytics = FindOne<IAdsAnalyticsHandler>();
    // Read before the reset below, after which Placement() would return an empty string.
    const std::string placement = Placement();
    RewardAdData request = std::move(*_rewardedAdData);
    _rewardedAdData.reset();
    if (grantReward) {
        if (analytics) analytics->AdGAEvent(AdAction::RewardReceived, AdType::RewardedVideo, placement);
        GrantReward(request);
    }
    Engine::Log::Info("Rewarded Ad Hidden");
    HideBufferingScreen();
    // Looked up afresh because the grant ran the caller's code, and the handler found before it
    // may be gone by now.
    if ((analytics = FindOne<IAdsAnalyticsHandler>())) analytics->Rewarded_Ad_Close(_location);
    if (auto* manager = FindOne<AdManager>()) manager->OnRewardedAdShow();
    onAdHidden.Invoke();
}

void RewardedAd::GrantReward(const RewardAdData& request) {
    try {
        Engine::Log::Info("Rewarded OnAdRewardReceived");
        if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) analytics->Rewarded_Ad_Completed(_location);
        if (auto* milestones = FindOne<IRewardedVideoMilestones>()) milestones->RewardedVideoWatched();
        if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance())
            tasks->InvokeAction(Foundation::TaskID::WatchAds, Foundation::BaseTaskTriggerData());
        // The caller's action comes last, so an error thrown by it leaves the analytics, milestone
        // and task steps already done.
        if (request.adCompletedAction) request.adCompletedAction();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Error in GrantReward: ") + e.what());
    } catch (...) {
        Engine::Log::Error("Error in GrantReward: an unknown error");
    }
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
