/*
 * Sits between the game and the SDK's native layer for adverts, purchases and levels. Initialize
 * subscribes to the SDK's callbacks and then starts the mediation; its ready report sets
 * _initialized, which opens the show, hide and availability calls. Revenue flows the other way:
 * impressions go to the game's analytics handler on the main thread, and the SDK's own events go
 * straight to the analytics service. The purchase and level controllers keep no state and only log
 * and forward.
 */
#include "services/sdk_bridge/adapter/ads_controller.h"

#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/component/custom_behaviour.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"
#include "services/sdk_bridge/adapter/ad_revenue_analytics.h"
#include "services/sdk_bridge/ads/ads_native.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"
#include "services/sdk_bridge/clients/client_text.h"
#include "services/sdk_bridge/game_callbacks.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/periodic_repeater.h"
#include "services/sdk_bridge/reports/iap_native.h"
#include "services/sdk_bridge/reports/level_native.h"
#include "services/sdk_bridge/sdk_manager.h"

namespace Orvyn::TessaraSdk {

namespace {

using Mediation::AdsNative;
using Mediation::AdsNativeCallbacks;

// A pointer in a function-local static is built on first use and lets ResetForTesting put a new
// controller in its place, which a plain static object would not allow.
std::unique_ptr<AdsController>& Slot() {
    static std::unique_ptr<AdsController> slot;
    return slot;
}

// Covers creating and replacing the controller only; it is released before the caller uses the
// returned reference.
std::mutex& SlotLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

AdsController& AdsController::GetInstance() {
    // Revenue reports may be the first use, on the SDK's thread.
    std::lock_guard lock(SlotLock());
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not call it; the new expression works
    // because this is a member function.
    if (!slot) slot.reset(new AdsController());
    return *slot;
}

// Destroys the old controller, so a reference obtained earlier from GetInstance must not be used
// afterwards.
void AdsController::ResetForTesting() {
    std::lock_guard lock(SlotLock());
    Slot().reset(new AdsController());
}

void AdsController::OnAwake() { SdkManager::Instance()->TrackIlrdInAnalyticsService(true); }

void AdsController::Initialize(std::int64_t installTimeStamp, bool testMode,
                               std::function<void()> actionToCallOnInitialization) {
    _actionToCallOnInitialization = std::move(actionToCallOnInitialization);
    Engine::Log::Info("Initialize Ads SDK installTimeStamp" + std::to_string(installTimeStamp) + " testMode " +
                      ClientText::Flag(testMode));
    // A second start must not hear every report twice.
    RemoveListeners();
    auto& callbacks = AdsNativeCallbacks::Instance();
    // The listeners capture nothing and look the controller up when they are called, so they reach
    // the current one even after it has been replaced. Each returned token is kept, as it is the
    // only handle RemoveListeners has for taking that listener off.
    _initialisedToken = callbacks.OnMediationSdkInitialised.Add([] { AdsController::GetInstance().OnMediationSdkInitialised(); });
    _revenueToken = callbacks.OnAdRevenueReceived.Add(
        [](const std::string& platform, const std::string& source, const std::string& format, const std::string& unit,
           double value, const std::string& currency) {
            AdsController::GetInstance().OnAdRevenueReceived(platform, source, format, unit, value, currency);
        });
    _keyValueToken = GameCallbacks::Instance().OnSendKeyValueAnalyticsEvent.Add(
        [](const std::string& eventName, double revenue) {
            AdsController::GetInstance().OnSendCustomKeyValueAnalyticsEvent(eventName, revenue);
        });
    // Comes last, so that a ready report arriving during this call already finds its listener and
    // the stored action.
    AdsNative::Instance().InitialiseMediationSDK(installTimeStamp, testMode);
}

// Leaves _initialized and the stored action as they are, so show and hide calls still pass after
// this. A later Initialize subscribes again.
void AdsController::Disable() {
    RemoveListeners();
    PeriodicRepeater::Instance().StopRepeatingTask();
}

// Can be called at any time and repeatedly: an empty token means nothing is subscribed, and the
// resets below keep a second call from removing the same token twice. Initialize relies on this on
// its first run, when all three are empty.
void AdsController::RemoveListeners() {
    auto& callbacks = AdsNativeCallbacks::Instance();
    if (_initialisedToken) callbacks.OnMediationSdkInitialised.Remove(*_initialisedToken);
    if (_revenueToken) callbacks.OnAdRevenueReceived.Remove(*_revenueToken);
    if (_keyValueToken) GameCallbacks::Instance().OnSendKeyValueAnalyticsEvent.Remove(*_keyValueToken);
    _initialisedToken.reset();
    _revenueToken.reset();
    _keyValueToken.reset();
}

void AdsController::OnMediationSdkInitialised() {
    Engine::Log::Info("Ads SDK Initialized");
    // Set before the action runs, so the action can itself show an advert or ask for availability.
    // The action is called in place and kept, which lets a later ready report run it again.
    _initialized = true;
    if (_actionToCallOnInitialization) _actionToCallOnInitialization();
}

void AdsController::ShowBannerAd() {
    if (!_initialized) return;
    Engine::Log::Info("Show Banner Ad");
    AdsNative::Instance().ShowBannerAd();
}

void AdsController::HideBannerAd() {
    if (!_initialized) return;
    Engine::Log::Info("Hide Banner Ad");
    AdsNative::Instance().HideBannerAd();
}

void AdsController::ShowInterstitialAd() {
    if (_initialized) AdsNative::Instance().ShowInterstitialAd();
}

void AdsController::ShowVideoAd() {
    if (_initialized) AdsNative::Instance().ShowRewardedVideoAd();
}

// The && stops at a false _initialized, so the native layer is not asked before the mediation is
// ready.
bool AdsController::IsInterstitialAdAvailable() { return _initialized && AdsNative::Instance().IsInterstitialAdAvailable(); }

bool AdsController::IsVideoAdAvailable() { return _initialized && AdsNative::Instance().IsRewardedVideoAdAvailable(); }

void AdsController::ShowGdprDialogue() {
    if (_initialized) AdsNative::Instance().ShowGdprConsentDialog();
}

void AdsController::OnAdRevenueReceived(const std::string& platform, const std::string& source, const std::string& format,
                                        const std::string& adUnitName, double value, const std::string& currency) {
    Engine::Log::Info(Engine::Culture::Format(
        "Ad Revenue Received: Platform: {0}, Source: {1}, Format: {2}, AdUnitName: {3}, Value: {4}, Currency: {5}", platform,
        source, format, adUnitName, value, currency));
    // The analytics handler changes the game's state and save files: main thread only.
    MainThreadExecutor::RunOnMainThread([=] {
        // The lambda copies the strings, because the parameters are references that may be gone
        // when the main thread gets to it. The handler is looked up there as well. Unit and format
        // change places on the way: the SDK gives "BANNER", "home_bottom", and the handler
        // receives "home_bottom", "BANNER".
        if (auto* analytics = KestrunFramework::CustomBehaviour::FindOneInLibrary<IAdRevenueAnalytics>())
            analytics->LogEvent_AdRevenueMediation(platform, source, adUnitName, format, value, currency);
    });
}

// Runs on the calling thread, with no hand-off to the main thread. The revenue goes out as a
// Double, so a fraction such as 0.05 is kept, next to a fixed currency text.
void AdsController::OnSendCustomKeyValueAnalyticsEvent(const std::string& eventName, double revenue) {
    // The SDK's revenue thresholds are in dollars whatever the impression's currency.
    Platform::Services::KeyValueAnalytics()->LogEvent(
        eventName, {Platform::AnalyticsParameter::Double("value", revenue), Platform::AnalyticsParameter::Text("currency", "USD")});
    Engine::Log::Info("OnSendCustomKeyValueAnalyticsEvent: " + eventName + " " + Engine::Culture::FormatDouble(revenue));
}

// ---- Purchases ----

IapController& IapController::GetInstance() {
    // The language guarantees that a function-local static is built once even when threads race to
    // the first call, so no lock is needed here.
    static IapController instance;
    return instance;
}

void IapController::SendPurchaseInfo(const std::string& dollarValue, const std::string& currency,
                                     const std::string& productId, const std::string& storeIdentifier,
                                     const std::string& orderId, const std::string& localPrice,
                                     const std::string& localCurrencyCode) {
    // Information, not an error, and the store identifier (the purchase token) and the order id
    // stay out of the log: logs leave the device with crash reports.
    Engine::Log::Info("SendPurchaseInfo DollarValue " + dollarValue + " Currency " + currency + " ProductId " +
                      productId + " LocalPrice " + localPrice + " LocalCurrencyCode " + localCurrencyCode);
    // The SDK receives the store identifier and the order id, though the log line above omits
    // them. Amounts are passed on as the text they arrived in, with no parsing or rounding here.
    IapNative::Instance().SendPurchaseInfoVerified(dollarValue, currency, productId, storeIdentifier, orderId, localPrice,
                                                   localCurrencyCode);
}

// ---- Levels ----

PuzzleController& PuzzleController::GetInstance() {
    static PuzzleController instance;
    return instance;
}

// The level number is passed on unchanged, so the game's own numbering is what the SDK sees.
void PuzzleController::OnLevelStart(std::int32_t levelNumber) {
    Engine::Log::Info("TessaraSdk OnLevelStart for level: " + std::to_string(levelNumber));
    LevelNative::Instance().OnLevelStart(levelNumber);
}

// All three numbers go through without a range check or unit conversion: 12, 95, 3400 reach the
// SDK as exactly those. Nothing here ties a completion to an earlier OnLevelStart, so keeping the
// two in order is up to the caller.
void PuzzleController::OnLevelComplete(std::int32_t levelNumber, std::int32_t timeToClearLevel, std::int32_t score) {
    Engine::Log::Info("TessaraSdk OnLevelComplete for level: " + std::to_string(levelNumber) +
                      " and timeToClearLevel: " + std::to_string(timeToClearLevel) + " and score: " + std::to_string(score));
    LevelNative::Instance().OnLevelComplete(levelNumber, timeToClearLevel, score);
}

}  // namespace Orvyn::TessaraSdk
