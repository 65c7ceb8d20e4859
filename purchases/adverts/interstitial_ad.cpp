/*
 * Decides when an interstitial may be shown, keeps the one request in progress and answers its
 * caller when the SDK reports the outcome. Init checks the player and the day count, fills the
 * trigger table, starts the first pause and subscribes to the SDK. ShowInterstitialAd then accepts
 * a request only once the pause has run out and its trigger is on, stores it in
 * _interstitialAdData and calls the SDK, after a delay if the break carries a reward. The hidden
 * or display-failed report takes the request out and runs its action, which also starts the next
 * pause.
 */
#include "purchases/adverts/interstitial_ad.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "purchases/adverts/ad_break_popup.h"
#include "purchases/adverts/game_ad_manager.h"
#include "purchases/adverts/guarded_action.h"
#include "purchases/adverts/i_ads_analytics_handler.h"
#include "purchases/adverts/i_rewarded_video_milestones.h"
#include "services/sdk_bridge/adapter/ads_controller.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"
#include "ui/guards/i_tutorial_manager.h"

namespace Orvyn::CoreGame::Plugin::Ad {

namespace {

using Platform::AdAction;
using Platform::AdType;
using TessaraSdk::Mediation::AdsNativeCallbacks;

// The caller's action, then the component's own step (which does nothing once it is gone).
std::function<void()> Then(std::function<void()> first, std::function<void()> own) {
    // RunGuarded swallows and logs what the caller's action throws, so the component's own step
    // runs regardless. An empty first action is skipped there too.
    return [first = std::move(first), own = std::move(own)] {
        RunGuarded("InterstitialAd", first, "caller's action");
        own();
    };
}

}  // namespace

// Each early return leaves the triggers unfilled and the events unsubscribed, and no pause is
// started.
void InterstitialAd::Init() {
    const bool active = IsActiveForGame();
    Engine::Log::Info(std::string("InterstitialAd Init:\nGameAdManager.IsInterstitialAdActive [") +
                      (active ? "True" : "False") + "]");
    if (!active) return;
    const InterstitialControllerConfigData& rules = _sdkRuntimeConfig.ConfigData(*this);
    const auto* time = FindOne<Foundation::TimeHandler>();
    const int dayCount = time ? time->CalendarDayCount : 0;
    Engine::Log::Info("InterstitialAd Init:\nConfig.daysToWaitForInterstitial [" +
                      std::to_string(rules.daysToWaitForInterstitial) + "]\nTimeHandler.CalendarDayCount [" +
                      std::to_string(dayCount) + "]");
    // The day count must exceed the wait: with a wait of 2, day 2 returns and day 3 goes on.
    // Without a TimeHandler the count is 0, so even a wait of 0 returns here.
    if (rules.daysToWaitForInterstitial >= dayCount) return;
    FillTriggers();
    StartPauseTimer(rules.delayBeforeSessionFirstInterstitial);
    // Remembers the wish to listen, so that a component that is inactive now subscribes in
    // OnEnable.
    wantsEvents_ = true;
    if (isActiveAndEnabled()) Subscribe();
}

void InterstitialAd::FillTriggers() {
    const InterstitialControllerConfigData& rules = _sdkRuntimeConfig.ConfigData(*this);
    interstitialAdTriger = {{InterstitialAdPlaceType::META_IT, rules.triggerMeta},
                            {InterstitialAdPlaceType::OUT_OF_ENERGY_IT, rules.triggerOutOfEnergy},
                            {InterstitialAdPlaceType::ORDER_SERVE_IT, rules.triggerOrderServe},
                            {InterstitialAdPlaceType::ON_LEVEL_COMPLETE_IT, rules.triggerLevelComplete}};
}

bool InterstitialAd::IsTriggerOn(InterstitialAdPlaceType place) const {
    const auto it = interstitialAdTriger.find(place);
    // A place missing from the table counts as off, so before FillTriggers has run every request
    // is refused.
    return it != interstitialAdTriger.end() && it->second;
}

bool InterstitialAd::IsInterstitialAdActive() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level is 0, which passes only if unlockLevel is 0 or below.
    const std::int32_t level = levels ? levels->CurrentCoreGameLevel() : 0;
    // The rules are read on demand; a read that is still pending gives the new record's 0.
    return level >= _sdkRuntimeConfig.ConfigData(*this).unlockLevel;
}

bool InterstitialAd::IsActiveForGame() const {
    // The manager's answer also covers a bought removal of adverts; without a manager only the
    // level rule applies.
    if (const auto* manager = FindOne<GameAdManager>()) return manager->IsInterstitialAdActive();
    return IsInterstitialAdActive();
}

// Replaces any pause still running, even one with more time left, so the latest advert closed sets
// the wait.
void InterstitialAd::OnRewardedAdShow() {
    Engine::Log::Info("Interstitial OnRewardedShowAd");
    StartPauseTimer(_sdkRuntimeConfig.ConfigData(*this).delayBetweenRewardedVideoAndInterstitial);
}

void InterstitialAd::OnLevelChange() {
    _sdkRuntimeConfig.ConfigData(*this);
    // Gives a component whose Init stopped at one of its checks its triggers and its subscription.
    // A table already filled is kept as it is.
    if (interstitialAdTriger.empty()) FillTriggers();
    if (!wantsEvents_) {
        wantsEvents_ = true;
        if (isActiveAndEnabled()) Subscribe();
    }
}

// The old routine is stopped first; left running, it would set _canShowAd at its own end and cut
// the new pause short. From here until Pause completes, requests are refused.
void InterstitialAd::StartPauseTimer(std::int32_t seconds) {
    if (pauseRunning_) StopCoroutine(pause_);
    pauseRunning_ = false;
    _canShowAd = false;
    if (!isActiveAndEnabled()) {
        Engine::Log::Warning("InterstitialAd: inactive; the pause before the next interstitial does not run");
        return;
    }
    pauseRunning_ = true;
    pause_ = StartCoroutine(Pause(seconds));
}

Engine::Routine InterstitialAd::Pause(double seconds) {
    Engine::Ref<InterstitialAd> alive(this);
    // Real time: a slowed or paused game clock must not hold the adverts back, nor speed them.
    co_await Engine::WaitForSecondsRealtime(seconds);
    // The component may be destroyed during the wait, so the reference is checked before any
    // member is touched.
    if (!alive) co_return;
    // Cleared so that the next StartPauseTimer does not try to stop a routine that has finished.
    pauseRunning_ = false;
    _canShowAd = true;
}

void InterstitialAd::ShowInterstitialAd(const InterstitialAdData& request) {
    const auto* tutorials = FindOne<UI::ITutorialManager>();
    if (tutorials && tutorials->IsAnyTutorialActive()) {
        // Without an answer the out-of-energy road would stall; the refusal is a failure.
        Engine::Log::Info("InterstitialAd: a tutorial runs; no " + InterstitialAdPlaceTypeName(request.adPlace) +
                          " interstitial");
        // Refusals run the caller's own action and not the wrapped one, so they do not restart the
        // pause.
        RunGuarded("InterstitialAd", request.adFailedAction, "failure action");
        return;
    }
    if (!_canShowAd || !IsTriggerOn(request.adPlace) || !IsActiveForGame()) {
        RunGuarded("InterstitialAd", request.adFailedAction, "failure action");
        return;
    }
    // The loaded advert is about to be used up; availability returns with the SDK's next available
    // report.
    _isInterstitialAdAvailable = false;
    const std::int32_t pause = _sdkRuntimeConfig.ConfigData(*this).delayBetweenInterstitialAds;
    // The pause length is captured now, so a configuration change while the advert is open affects
    // only later requests. BindTo ties the step to this component, as the actions may outlive it.
    auto restart = Engine::BindTo(this, [this, pause] { StartPauseTimer(pause); });
    InterstitialAdData kept{request.adPlace, Then(request.adCompletedAction, restart),
                            Then(request.adFailedAction, restart)};
    adLocation = InterstitialAdPlaceTypeName(request.adPlace);
    double delay = 0.0;
    // With a reward configured, the show is delayed even if no popup is found. With a popup,
    // closing the advert runs the caller's action, then the pause restart, then
    // OnAdWatchedSuccess; the failure action is left without the popup's step, so a failed display
    // does not report a watched advert.
    if (const std::optional<Foundation::RewardData>& reward = _sdkRuntimeConfig.AdRewardData(*this)) {
        if (auto* popup = FindOne<AdBreakPopup>()) {
            popup->ShowView(*reward);
            kept.adCompletedAction =
                Then(std::move(kept.adCompletedAction), Engine::BindTo(popup, &AdBreakPopup::OnAdWatchedSuccess));
        } else {
            Engine::Log::Warning("InterstitialAd: no advert break popup in the scene; the break's reward is not paid");
        }
        delay = kAdBreakDelaySeconds;
    }
    // Has to come before the new request is stored, because Placement() reads the stored one and
    // must still name the old advert.
    if (_interstitialAdData)
        Engine::Log::Warning("InterstitialAd: a new request replaces the " + Placement() +
                             " advert, which never closed");
    _interstitialAdData = std::move(kept);
    // Sent when the request is accepted, ahead of any break delay; the separate Show event waits
    // for the SDK's displayed report.
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) analytics->Interstitial_Ad_Displayed(adLocation);
    if (delay > 0.0)
        StartCoroutine(ShowAfter(delay));
    else
        TessaraSdk::AdsController::GetInstance().ShowInterstitialAd();
}

Engine::Routine InterstitialAd::ShowAfter(double seconds) {
    Engine::Ref<InterstitialAd> alive(this);
    // Real time again, so a paused game clock cannot hold the announced advert back.
    co_await Engine::WaitForSecondsRealtime(seconds);
    if (!alive) co_return;
    TessaraSdk::AdsController::GetInstance().ShowInterstitialAd();
}

std::string InterstitialAd::Placement() const {
    // Empty once the request has been answered. adLocation, by contrast, keeps the last accepted
    // place, which is what the load reports use between adverts.
    return _interstitialAdData ? InterstitialAdPlaceTypeName(_interstitialAdData->adPlace) : std::string();
}

void InterstitialAd::OnEnable() {
    if (wantsEvents_) Subscribe();
}

void InterstitialAd::OnDisable() {
    // wantsEvents_ stays set, so OnEnable subscribes again without another Init.
    Unsubscribe();
    // Deactivation stopped the pause's routine.
    pauseRunning_ = false;
}

void InterstitialAd::Subscribe() {
    // Init, OnLevelChange and OnEnable all lead here. A second registration would overwrite the
    // tokens, leaving the first handlers impossible to remove and every report handled twice.
    if (_callbacksRegistered) return;
    _callbacksRegistered = true;
    auto& sdk = AdsNativeCallbacks::Instance();
    availableToken_ =
        sdk.OnInterstitialAdAvailable.Add(Engine::BindTo(this, &InterstitialAd::OnInterstitialAdAvailable));
    unavailableToken_ =
        sdk.OnInterstitialAdUnAvailable.Add(Engine::BindTo(this, &InterstitialAd::OnInterstitialAdUnavailable));
    clickedToken_ = sdk.OnInterstitialAdClicked.Add(Engine::BindTo(this, &InterstitialAd::OnInterstitialAdClicked));
    displayedToken_ =
        sdk.OnInterstitialAdDisplayed.Add(Engine::BindTo(this, &InterstitialAd::OnInterstitialAdDisplayed));
    displayFailedToken_ =
        sdk.OnInterstitialAdDisplayFailed.Add(Engine::BindTo(this, &InterstitialAd::OnInterstitialAdDisplayFailed));
    hiddenToken_ = sdk.OnInterstitialAdHidden.Add(Engine::BindTo(this, &InterstitialAd::OnInterstitialAdHidden));
}

void InterstitialAd::Unsubscribe() {
    if (!_callbacksRegistered) return;
    _callbacksRegistered = false;
    auto& sdk = AdsNativeCallbacks::Instance();
    sdk.OnInterstitialAdAvailable.Remove(availableToken_);
    sdk.OnInterstitialAdUnAvailable.Remove(unavailableToken_);
    sdk.OnInterstitialAdClicked.Remove(clickedToken_);
    sdk.OnInterstitialAdDisplayed.Remove(displayedToken_);
    sdk.OnInterstitialAdDisplayFailed.Remove(displayFailedToken_);
    sdk.OnInterstitialAdHidden.Remove(hiddenToken_);
}

void InterstitialAd::OnInterstitialAdAvailable() {
    _isInterstitialAdAvailable = true;
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) {
        analytics->Interstitial_Ad_Loaded();
        analytics->AdGAEvent(AdAction::Loaded, AdType::Interstitial, adLocation);
    }
}

void InterstitialAd::OnInterstitialAdUnavailable() {
    _isInterstitialAdAvailable = false;
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>())
        analytics->Interstitial_Ad_Failed_To_Load(adLocation, "", "");
}

void InterstitialAd::OnInterstitialAdDisplayed() {
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>())
        analytics->AdGAEvent(AdAction::Show, AdType::Interstitial, Placement());
}

void InterstitialAd::OnInterstitialAdClicked() {
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>())
        analytics->AdGAEvent(AdAction::Clicked, AdType::Interstitial, Placement());
}

void InterstitialAd::OnInterstitialAdDisplayFailed() {
    // Sent before the request is taken out, since Placement() would be empty afterwards.
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>())
        analytics->AdGAEvent(AdAction::FailedShow, AdType::Interstitial, Placement());
    if (!_interstitialAdData) return;
    // Answered: a later report of this advert finds no request.
    InterstitialAdData request = std::move(*_interstitialAdData);
    // Moving from an optional leaves it engaged, so the reset is what marks the request as
    // answered. It comes before the action runs, so that a new request made inside the action is
    // not wiped.
    _interstitialAdData.reset();
    RunGuarded("InterstitialAd", request.adFailedAction, "failure action");
}

void InterstitialAd::OnInterstitialAdHidden() {
    Engine::Log::Info("Interstitial Ad Hidden");
    if (!_interstitialAdData) {
        Engine::Log::Warning("InterstitialAd: a hidden report with no request waiting");
        return;
    }
    // Copied before the reset, because the analytics event further down still needs the place.
    const std::string placement = Placement();
    InterstitialAdData request = std::move(*_interstitialAdData);
    _interstitialAdData.reset();
    // The caller is answered before the removal offer and the analytics; being guarded, an action
    // that throws does not stop those steps.
    RunGuarded("InterstitialAd", request.adCompletedAction, "completed action");
    if (auto* removal = FindOne<IRemoveAdIapHandler>()) removal->ShowRemoveAdOffer();
    auto* analytics = FindOne<IAdsAnalyticsHandler>();
    if (analytics) {
        analytics->AdGAEvent(AdAction::RewardReceived, AdType::Interstitial, placement);
        analytics->Interstitial_Ad_Completed(adLocation);
    }
    if (auto* milestones = FindOne<IRewardedVideoMilestones>()) milestones->RewardedVideoWatched();
    if (analytics) analytics->Interstitial_Ad_Close(adLocation);
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
