/*
 * Passes banner show and hide requests to the SDK and forwards the SDK's banner reports to
 * analytics. Init subscribes to the reports and OnDisable undoes it, with subscribed_ guarding
 * both, so the tokens mean something only while it is set. Showing asks for permission first;
 * hiding does not.
 */
#include "purchases/adverts/banner_ad_type.h"

#include "engine/core/bind_to.h"
#include "purchases/adverts/game_ad_manager.h"
#include "purchases/adverts/i_ads_analytics_handler.h"
#include "services/sdk_bridge/adapter/ads_controller.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"

namespace Orvyn::MergeGame {

namespace {
using CoreGame::Plugin::Ad::GameAdManager;
using CoreGame::Plugin::Ad::IAdsAnalyticsHandler;
using Platform::AdAction;
using Platform::AdType;
using TessaraSdk::Mediation::AdsNativeCallbacks;
}  // namespace

bool BannerAdType::CanBannerAdActive() const {
    const auto* ads = FindOne<GameAdManager>();
    return ads && ads->CanBannerAdActive();
}

void BannerAdType::Init() {
    // A refusal leaves subscribed_ false, so a later Init can still subscribe once banners are
    // allowed. A repeated call after success does nothing, which keeps each report from being
    // counted twice.
    if (subscribed_ || !CanBannerAdActive()) return;
    subscribed_ = true;
    auto& sdk = AdsNativeCallbacks::Instance();
    loadedToken_ = sdk.OnBannerAdLoaded.Add(Engine::BindTo(this, &BannerAdType::OnBannerAdLoaded));
    clickedToken_ = sdk.OnBannerAdClicked.Add(Engine::BindTo(this, &BannerAdType::OnBannerAdClicked));
}

void BannerAdType::ShowBannerAd() {
    if (CanBannerAdActive()) TessaraSdk::AdsController::GetInstance().ShowBannerAd();
}

void BannerAdType::HideBannerAd() { TessaraSdk::AdsController::GetInstance().HideBannerAd(); }

void BannerAdType::OnBannerAdLoaded() {
    // One load report yields two events, Loaded and then Show; no separate display report is
    // listened to here.
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) {
        analytics->AdGAEvent(AdAction::Loaded, AdType::Banner, "");
        analytics->AdGAEvent(AdAction::Show, AdType::Banner, "");
    }
}

void BannerAdType::OnBannerAdClicked() {
    if (auto* analytics = FindOne<IAdsAnalyticsHandler>()) analytics->AdGAEvent(AdAction::Clicked, AdType::Banner, "");
}

void BannerAdType::OnDisable() {
    if (subscribed_) {
        auto& sdk = AdsNativeCallbacks::Instance();
        sdk.OnBannerAdLoaded.Remove(loadedToken_);
        sdk.OnBannerAdClicked.Remove(clickedToken_);
        subscribed_ = false;
    }
    // Runs even if Init never subscribed, since ShowBannerAd does not depend on the subscription.
    // Listening again afterwards takes another Init.
    HideBannerAd();
}

}  // namespace Orvyn::MergeGame
