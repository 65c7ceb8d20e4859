/*
 * Routes the game's advert calls to the scene's AdManager and combines the rules on whether
 * adverts may run. Neighbours are looked up at each call, so the only state here is the banner
 * permission taken in Init. The overloads with a place and two actions pack them into a request
 * record and join the path of the record overloads, which hold the fallback for a missing manager.
 * Init has to run before GetBannerAdHeight can return anything but 0.
 */
#include "purchases/adverts/game_ad_manager.h"

#include <utility>

#include "devtools/development/development_manager.h"
#include "engine/core/log.h"
#include "purchases/adverts/ad_manager.h"
#include "purchases/adverts/rewarded_ad.h"
#include "ui/layout/safe_area_utility.h"

namespace Orvyn::CoreGame::Plugin::Ad {

AdManager* GameAdManager::Manager() const { return FindOne<AdManager>(); }

void GameAdManager::Init(NeighbourAction onMediationInitialised) {
    // Taken before the manager is looked up, so the permission is fixed even in a scene without
    // one.
    isBannerAdActive_ = CanBannerAdActive();
    if (AdManager* manager = Manager()) {
        manager->Init(std::move(onMediationInitialised));
        return;
    }
    Engine::Log::Warning("[GameAdManager] There is no advert manager in the scene; the game starts without adverts");
    // The callback is still passed on here, so whoever waits for the mediation is not left hanging
    // when there is no manager.
    CompleteAtOnce(onMediationInitialised);
}

void GameAdManager::ShowRewardAd(RewardAdData request) {
    if (AdManager* manager = Manager()) {
        manager->ShowRewardedAd(std::move(request));
        return;
    }
    if (request.adFailedAction) request.adFailedAction();
}

bool GameAdManager::IsRewardedAdAvailable() const {
    const AdManager* manager = Manager();
    return manager && manager->IsRewardedAdAvailable();
}

void GameAdManager::ShowInterstitialAd(const InterstitialAdData& request) {
    AdManager* manager = Manager();
    // Availability is checked here and not in InterstitialAd's own show, so a caller that goes
    // round this method skips the check.
    if (manager && manager->IsInterstitialAdAvailable()) {
        manager->ShowInterstitialAd(request);
        return;
    }
    // No interstitial filled (or none is loaded for this player): the ordinary outcome of a show.
    Engine::Log::Info("Interstitial ad is not available.");
    if (request.adFailedAction) request.adFailedAction();
}

void GameAdManager::ShowInterstitialAd(InterstitialAdPlaceType adPlace) {
    // Both actions are null, so a refusal is only logged.
    ShowInterstitialAd(InterstitialAdData{adPlace, nullptr, nullptr});
}

bool GameAdManager::IsInterstitialAdAvailable() const {
    const AdManager* manager = Manager();
    return manager && manager->IsInterstitialAdAvailable();
}

bool GameAdManager::IsInterstitialAdActive() const {
    const AdManager* manager = Manager();
    // The advert component's unlock rule comes first, then the purchase. A missing removal handler
    // counts as no purchase, while a missing manager counts as inactive.
    if (!manager || !manager->IsInterstitialAdActive()) return false;
    const auto* removal = FindOne<IRemoveAdIapHandler>();
    return !(removal && removal->IsRemoveAdPurchase());
}

// Defaults differ by neighbour: without a DevelopmentManager the developer switch counts as on,
// without an IAdController the answer is no, and without a removal handler nothing counts as
// bought.
bool GameAdManager::CanBannerAdActive() const {
    // The developer switch is on unless the developer settings say otherwise.
    const auto* development = FindOne<DevTools::DevelopmentManager>();
    if (development && !development->IsBannerAdEnabled()) return false;
    const auto* rules = FindOne<IAdController>();
    if (!rules || !rules->IsBannerAdActive()) return false;
    const auto* removal = FindOne<IRemoveAdIapHandler>();
    return !(removal && removal->IsRemoveAdPurchase());
}

void GameAdManager::ShowBannerAd() {
    if (AdManager* manager = Manager()) manager->ShowBannerAd();
}

void GameAdManager::StopBannerAd() {
    if (AdManager* manager = Manager()) manager->HideBannerAd();
}

void GameAdManager::OnLevelChange() {
    if (AdManager* manager = Manager()) manager->OnLevelChange();
}

float GameAdManager::GetBannerAdHeight() const {
    if (!isBannerAdActive_) return 0.0f;
    // Scales the reference height to the actual screen: at 2400 pixels high it gives 2400 x 150 /
    // 1920 = 187.5. The permission is the one from Init, so a removal of adverts bought later in
    // the run does not change the layout height.
    return UI::SafeAreaUtility::GetResolution().y * kBannerHeight / kReferenceScreenHeight;
}

void GameAdManager::ShowRewardAd(RewardAdPlaceType place, std::function<void()> onCompleted,
                                 std::function<void()> onFailed) {
    RewardAdData request;
    request.rewardAdPlace = place;
    request.adCompletedAction = std::move(onCompleted);
    request.adFailedAction = std::move(onFailed);
    ShowRewardAd(std::move(request));
}

Engine::ScopedConnection GameAdManager::ConnectRewardedAdHidden(std::function<void()> handler) {
    AdManager* manager = Manager();
    // The manager may exist without a rewarded component, so both are checked before connecting.
    RewardedAd* rewarded = manager ? manager->rewardedAd.get() : nullptr;
    if (!rewarded) return {};
    return rewarded->onAdHidden.Connect(std::move(handler));
}

void GameAdManager::ShowInterstitialAd(InterstitialAdPlaceType place, std::function<void()> onCompleted,
                                       std::function<void()> onFailed) {
    ShowInterstitialAd(InterstitialAdData{place, std::move(onCompleted), std::move(onFailed)});
}

std::int32_t GameAdManager::GetRemainingAdCount(AdLocation location) const {
    const auto* quotas = FindOne<IAdController>();
    // Without a quota source the count is 0, so callers see a used-up quota and not an unlimited
    // one.
    return quotas ? quotas->GetRemainingAdCount(location) : 0;
}

void GameAdManager::OnAdWatched(AdLocation location) {
    if (auto* quotas = FindOne<IAdController>()) quotas->OnAdWatched(location);
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
