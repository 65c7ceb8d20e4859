/*
 * Starts the advert mediation, holds the game's start until it reports or the wait runs out, and
 * passes advert requests on to the components. Init stores the completion and starts both the
 * timed wait and the mediation; OnLoadCompleted or WaitForMediation, whichever comes first, runs
 * the completion through RunCompletion. The flags initialised_ and waiting_ keep the two paths
 * apart.
 */
#include "purchases/adverts/ad_manager.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/time/time_handler.h"
#include "services/sdk_bridge/adapter/ads_controller.h"

namespace Orvyn::CoreGame::Plugin::Ad {

void AdManager::Awake() { TessaraSdk::AdsController::GetInstance().OnAwake(); }

// With waiting_ cleared, a later Init can start a new wait; initialised_ stays, so components
// already started are not started again.
void AdManager::OnDisable() {
    // Deactivation stopped the wait's routine.
    waiting_ = false;
    TessaraSdk::AdsController::GetInstance().Disable();
}

void AdManager::Init(Action onLoadCompleted) {
    // Stored before anything else because each path ends in RunCompletion. A call made during a
    // running wait replaces the earlier completion, which then does not run, and shares the time
    // left of that wait.
    _onLoadCompleted = std::move(onLoadCompleted);
    // The mediation reports once; a second start has nothing more to wait for.
    if (initialised_) {
        RunCompletion();
        return;
    }
    const auto* development = FindOne<Foundation::IDevelopmentManager>();
    // Test mode needs a development manager that reports a non-production build; without one the
    // mediation starts in normal mode.
    const bool testMode = development && !development->IsProductionBuild();
    auto* time = FindOne<Foundation::TimeHandler>();
    const std::int64_t installTime = time ? time->GetInstallTime() : 0;
    // The wait begins before Initialize is called, so that a report arriving during that call
    // finds it and can stop it.
    if (!waiting_) {
        waiting_ = true;
        wait_ = StartCoroutine(WaitForMediation());
    }
    TessaraSdk::AdsController::GetInstance().Initialize(installTime, testMode,
                                                        Engine::BindTo(this, &AdManager::OnLoadCompleted));
}

Engine::Routine AdManager::WaitForMediation() {
    Engine::Ref<AdManager> alive(this);
    // Real time: a slowed game clock must not hold the start longer.
    co_await Engine::WaitForSecondsRealtime(kMediationWaitSeconds);
    // The component may be gone after the wait, so alive is tested before any member is read.
    if (!alive || initialised_) co_return;
    waiting_ = false;
    Engine::Log::Warning(
        "[AdManager] The advert mediation did not report itself initialised within 10 s; the game "
        "starts without adverts");
    RunCompletion();
}

void AdManager::RunCompletion() {
    // Moved out and cleared before the call: the completion runs once, and it may itself call Init
    // and store a new one without that being wiped afterwards.
    Action completion = std::move(_onLoadCompleted);
    _onLoadCompleted = nullptr;
    if (completion) completion();
}

// A report 14 seconds after Init still gets past the first test, since the timeout leaves
// initialised_ false. The components then start, and RunCompletion does nothing because the
// completion already ran at 10 seconds.
void AdManager::OnLoadCompleted() {
    if (initialised_) return;
    initialised_ = true;
    if (waiting_) StopCoroutine(wait_);
    waiting_ = false;
    wait_ = {};
    if (MergeGame::BannerAdType* banner = bannerAd.get()) banner->Init();
    if (IInterstitialAd* interstitial = Interstitial()) interstitial->Init();
    if (RewardedAd* rewarded = rewardedAd.get()) rewarded->Init();
    // Runs last, so the completion finds the components already initialised.
    RunCompletion();
}

// Looked up at each use and not stored, so the callers test for null every time.
IInterstitialAd* AdManager::Interstitial() const { return FindOne<IInterstitialAd>(); }

void AdManager::ShowBannerAd() {
    if (MergeGame::BannerAdType* banner = bannerAd.get()) banner->ShowBannerAd();
}

void AdManager::HideBannerAd() {
    if (MergeGame::BannerAdType* banner = bannerAd.get()) banner->HideBannerAd();
}

void AdManager::ShowRewardedAd(RewardAdData request) {
    if (RewardedAd* rewarded = rewardedAd.get()) {
        rewarded->ShowRewardedAd(std::move(request));
        return;
    }
    Engine::Log::Warning("[AdManager] There is no rewarded advert component; the advert fails");
    // A request that cannot be served still answers through its failure action, so the caller is
    // not left waiting.
    if (request.adFailedAction) request.adFailedAction();
}

void AdManager::ShowInterstitialAd(const InterstitialAdData& request) {
    if (IInterstitialAd* interstitial = Interstitial()) {
        interstitial->ShowInterstitialAd(request);
        return;
    }
    Engine::Log::Warning("[AdManager] There is no interstitial component; the advert fails");
    if (request.adFailedAction) request.adFailedAction();
}

bool AdManager::IsRewardedAdAvailable() const {
    const RewardedAd* rewarded = rewardedAd.get();
    return rewarded && rewarded->IsRewardedAdAvailable();
}

bool AdManager::IsInterstitialAdAvailable() const {
    const IInterstitialAd* interstitial = Interstitial();
    return interstitial && interstitial->IsInterstitialAdAvailable();
}

bool AdManager::IsInterstitialAdActive() const {
    const IInterstitialAd* interstitial = Interstitial();
    return interstitial && interstitial->IsInterstitialAdActive();
}

void AdManager::OnRewardedAdShow() {
    if (IInterstitialAd* interstitial = Interstitial()) interstitial->OnRewardedAdShow();
}

void AdManager::OnLevelChange() {
    if (IInterstitialAd* interstitial = Interstitial()) interstitial->OnLevelChange();
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
