/*
 * Receives the SDK's advert reports and turns them into events for the game, tracker parameters
 * and impression reports. A native call enters AdsNativeCallbacksAndroid, which unpacks the
 * arguments and calls the matching handler on the shared AdsNativeCallbacks object. Most handlers
 * queue a lambda that raises the event on the main thread, while ad revenue is raised directly on
 * the calling thread and then, if enabled, sent to the analytics service. Queued lambdas look the
 * shared object up again when they run and hold no pointer to it.
 */
#include "services/sdk_bridge/ads/ads_native_callbacks.h"

#include <memory>
#include <mutex>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "platform/sdk/native_bridge.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/clients/client_text.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/ts_sdk_constants.h"

namespace Orvyn::TessaraSdk::Mediation {

namespace {

using ClientText::Flag;
using Platform::Sdk::Arg;
using Platform::Sdk::NativeArgs;
using K = Platform::Sdk::NativeKind;

constexpr const char* kPrefix = "TessaraSDK: Kivra: ";

// Owned through a pointer and not as a plain static object, so that ResetForTesting can replace
// it. Touch it only while holding SlotLock.
std::unique_ptr<AdsNativeCallbacks>& Slot() {
    static std::unique_ptr<AdsNativeCallbacks> slot;
    return slot;
}

std::mutex& SlotLock() {
    static std::mutex lock;
    return lock;
}

// The trackers' view and revenue keys of a placement, tracker by tracker.
struct RevenueKeys {
    const char* viewed;
    const char* earned;
};

// The match is exact and case-sensitive. A placement not listed here gives an empty list, and the
// revenue handler then queues no tracker work.
std::vector<RevenueKeys> KeysOf(const std::string& placement) {
    if (placement == "banner")
        return {{"tp_event_bn_viewed", "tp_event_bn_rev_earned"},
                {"ts_event_bn_viewed", "ts_event_bn_rev_earned"},
                {"tsNSec_event_bn_viewed", "tsNSec_event_bn_rev_earned"}};
    // The puzzle tracker keeps no interstitial counters.
    if (placement == "interstitial")
        return {{"ts_event_it_viewed", "ts_event_it_rev_earned"}, {"tsNSec_event_it_viewed", "tsNSec_event_it_rev_earned"}};
    if (placement == "rewarded_video")
        return {{"tp_event_rv_viewed", "tp_event_rv_rev_earned"},
                {"ts_event_rv_viewed", "ts_event_rv_rev_earned"},
                {"tsNSec_event_rv_viewed", "tsNSec_event_rv_rev_earned"}};
    return {};
}

}  // namespace

AdsNativeCallbacks& AdsNativeCallbacks::Instance() {
    // The first use may come from the SDK's thread as well as the main thread.
    std::lock_guard lock(SlotLock());
    // The lock covers creation and lookup only; the returned reference is used after it is
    // released.
    auto& slot = Slot();
    // A plain new is needed because the constructor is private and std::make_unique could not
    // reach it.
    if (!slot) slot.reset(new AdsNativeCallbacks());
    return *slot;
}

// The old object goes away with its listeners, so tests must subscribe again and must not keep a
// reference taken before this call.
void AdsNativeCallbacks::ResetForTesting() {
    std::lock_guard lock(SlotLock());
    Slot().reset(new AdsNativeCallbacks());
}

// The event is passed as a pointer to member, not as a reference, so it is bound to whichever
// object is current when the queued work runs.
void AdsNativeCallbacks::Post(SdkEvent<> AdsNativeCallbacks::*event, const char* handlerName) {
    // handlerName is captured as a bare pointer and read later, so callers must pass text that
    // outlives the call, as the string literals below do.
    MainThreadExecutor::RunOnMainThread([event, handlerName] {
        (AdsNativeCallbacks::Instance().*event).Raise();
        Engine::Log::Info(std::string(kPrefix) + handlerName);
    });
}

void AdsNativeCallbacks::HandleMediationSdkInitialised() {
    Post(&AdsNativeCallbacks::OnMediationSdkInitialised, "HandleMediationSdkInitialised");
}
void AdsNativeCallbacks::HandleBannerAdLoaded() { Post(&AdsNativeCallbacks::OnBannerAdLoaded, "HandleBannerAdLoaded"); }
void AdsNativeCallbacks::HandleBannerAdClicked() { Post(&AdsNativeCallbacks::OnBannerAdClicked, "HandleBannerAdClicked"); }
void AdsNativeCallbacks::HandleInterstitialAdClicked() {
    Post(&AdsNativeCallbacks::OnInterstitialAdClicked, "HandleInterstitialAdClicked");
}
void AdsNativeCallbacks::HandleInterstitialAdDisplayed() {
    Post(&AdsNativeCallbacks::OnInterstitialAdDisplayed, "HandleInterstitialAdDisplayed");
}
void AdsNativeCallbacks::HandleInterstitialAdDisplayFailed() {
    Post(&AdsNativeCallbacks::OnInterstitialAdDisplayFailed, "HandleInterstitialAdDisplayFailed");
}
void AdsNativeCallbacks::HandleInterstitialAdHidden() {
    Post(&AdsNativeCallbacks::OnInterstitialAdHidden, "HandleInterstitialAdHidden");
}
void AdsNativeCallbacks::HandleVideoAdClicked() { Post(&AdsNativeCallbacks::OnVideoAdClicked, "HandleVideoAdClicked"); }
void AdsNativeCallbacks::HandleVideoAdDisplayed() {
    Post(&AdsNativeCallbacks::OnVideoAdDisplayed, "HandleVideoAdDisplayed");
}
void AdsNativeCallbacks::HandleVideoAdDisplayFailed() {
    Post(&AdsNativeCallbacks::OnVideoAdDisplayFailed, "HandleVideoAdDisplayFailed");
}
void AdsNativeCallbacks::HandleAppOpenAdLoaded() { Post(&AdsNativeCallbacks::OnAppOpenAdLoaded, "HandleAppOpenAdLoaded"); }
void AdsNativeCallbacks::HandleAppOpenAdClicked() {
    Post(&AdsNativeCallbacks::OnAppOpenAdClicked, "HandleAppOpenAdClicked");
}
void AdsNativeCallbacks::HandleAppOpenAdDisplayed() {
    Post(&AdsNativeCallbacks::OnAppOpenAdDisplayed, "HandleAppOpenAdDisplayed");
}
void AdsNativeCallbacks::HandleAppOpenAdDisplayFailed() {
    Post(&AdsNativeCallbacks::OnAppOpenAdDisplayFailed, "HandleAppOpenAdDisplayFailed");
}
void AdsNativeCallbacks::HandleAppOpenAdHidden() { Post(&AdsNativeCallbacks::OnAppOpenAdHidden, "HandleAppOpenAdHidden"); }

// Post accepts only events without arguments, so this one queues its own lambda to carry the
// reward flag.
void AdsNativeCallbacks::HandleVideoAdHidden(bool grantReward) {
    MainThreadExecutor::RunOnMainThread([grantReward] {
        AdsNativeCallbacks::Instance().OnVideoAdHidden.Raise(grantReward);
        Engine::Log::Info(std::string(kPrefix) + "HandleVideoAdHidden");
    });
}

// Each call raises exactly two events, interstitial first and video second, whether or not
// anything changed since the last report. With (true, false) listeners get
// OnInterstitialAdAvailable, then OnVideoAdUnAvailable, and the log ends in "True False".
void AdsNativeCallbacks::HandleAdPlacementAvailability(bool interstitialAvailable, bool videoAvailable) {
    MainThreadExecutor::RunOnMainThread([interstitialAvailable, videoAvailable] {
        auto& self = AdsNativeCallbacks::Instance();
        (interstitialAvailable ? self.OnInterstitialAdAvailable : self.OnInterstitialAdUnAvailable).Raise();
        (videoAvailable ? self.OnVideoAdAvailable : self.OnVideoAdUnAvailable).Raise();
        Engine::Log::Info(std::string(kPrefix) + "HandleAdPlacementAvailability: " + Flag(interstitialAvailable) + " " +
                          Flag(videoAvailable));
    });
}

// Works in a fixed order: queue the tracker update, raise the event, write the log line, then
// report the impression. The two steps that run outside code on this thread have their own try
// blocks, so a failing listener does not stop the impression report.
void AdsNativeCallbacks::HandleAdRevenueReceived(const std::string& adPlacement, const std::string& platform,
                                                 const std::string& source, const std::string& format,
                                                 const std::string& adUnitName, double value,
                                                 const std::string& currency, const std::string& args,
                                                 const std::string& sdkVersion) {
    // The trackers belong to the main thread.
    if (auto keys = KeysOf(adPlacement); !keys.empty()) {
        // The keys are moved into the lambda and the value is copied, because the queued work may
        // run after this function and its arguments are gone.
        MainThreadExecutor::RunOnMainThread([keys = std::move(keys), value] {
            auto& tracking = Track::TrackingBridge::Instance();
            // For "interstitial" with a value of 0.02 this sets ts_event_it_viewed to 1 and
            // ts_event_it_rev_earned to 0.02, then does the same for the tsNSec pair. The view
            // parameter is an integer and the revenue a double.
            for (const auto& pair : keys) {
                tracking.SetExtraParameter(pair.viewed, std::int32_t{1});
                tracking.SetExtraParameter(pair.earned, value);
            }
        });
    }
    // A listener or the analytics service failing must not reach the SDK's caller.
    try {
        // Listeners run here on the SDK's thread and get references to the caller's strings, so a
        // listener that needs them later must copy them. The placement, args and SDK version are
        // not passed on to listeners.
        OnAdRevenueReceived.Raise(platform, source, format, adUnitName, value, currency);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(kPrefix) + "HandleAdRevenueReceived: listener failed: " + e.what());
    }
    Engine::Log::Info(std::string(kPrefix) + "HandleAdRevenueReceived: " + adPlacement + " " + platform + " " + source +
                      " " + format + " " + adUnitName + " " + Track::TrackText::RoundTrip(value) + " " + currency);
    // This switch affects the impression report alone; the tracker update, event and log line
    // above happen either way.
    if (!SdkManager::IsIlrdTrackedInAnalyticsService()) return;
    try {
        // A platform that matches neither constant is skipped without a log line.
        if (platform == TsSdkConstants::PRIMARY_MEDIATION_PLATFORM)
            AnalyticsServiceRevenueTracker::TrackIlrdEventFromPrimaryMediation(sdkVersion, args, value);
        else if (platform == TsSdkConstants::SECONDARY_MEDIATION_PLATFORM)
            AnalyticsServiceRevenueTracker::TrackIlrdEventFromSecondaryMediation(sdkVersion, args);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string(kPrefix) + "HandleAdRevenueReceived: impression report failed: " + e.what());
    }
}

// ---- Impression revenue ----

std::string AnalyticsServiceRevenueTracker::ToJson(const PrimaryMediationImpressionData& data) {
    // The first six values are written as JSON strings and revenue as a number.
    Engine::JsonDetail::Json json;
    json["country"] = data.country;
    json["network_name"] = data.network_name;
    json["adunit_id"] = data.adunit_id;
    json["adunit_format"] = data.adunit_format;
    json["placement"] = data.placement;
    json["creative_id"] = data.creative_id;
    json["revenue"] = data.revenue;
    return json.dump();
}

void AnalyticsServiceRevenueTracker::TrackIlrdEventFromPrimaryMediation(const std::string& sdkVersion,
                                                                        const std::string& args, double revenue) {
    // Empty fields have to stay in place, since the meaning of each part comes from its position:
    // "US:net:u1:BANNER::c7" still has six parts, with an empty placement.
    const auto parts = Track::TrackText::SplitKeepEmpty(args, ':');
    // "US:net:u1:BANNER:home" has five parts and is dropped; "US:net:u1:BANNER:home:c7:x" has
    // seven, and the last is ignored.
    if (parts.size() < 6) return;
    // The initialiser is positional, so the order of the struct's members must stay in step with
    // the order of the parts. The revenue comes from the callback's value, not from the text.
    PrimaryMediationImpressionData data{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], revenue};
    Platform::Sdk::NativeClass(Platform::Sdk::SdkClasses::kAnalyticsRevenueTracker)
        .CallStatic(Platform::Sdk::SdkClasses::kTrackPrimaryImpression, {sdkVersion, ToJson(data)});
}

void AnalyticsServiceRevenueTracker::TrackIlrdEventFromSecondaryMediation(const std::string& sdkVersion,
                                                                          const std::string& args) {
    // Unlike the primary platform's text, args is handed on as it came, neither split nor checked.
    Platform::Sdk::NativeClass(Platform::Sdk::SdkClasses::kAnalyticsRevenueTracker)
        .CallStatic(Platform::Sdk::SdkClasses::kTrackSecondaryImpression, {sdkVersion, args});
}

// ---- The object the SDK calls ----

std::shared_ptr<AdsNativeCallbacksAndroid> AdsNativeCallbacksAndroid::Instance() {
    // The static pointer keeps one reference for the life of the process, so the proxy stays alive
    // even when nobody else holds it.
    static const std::shared_ptr<AdsNativeCallbacksAndroid> instance = std::make_shared<AdsNativeCallbacksAndroid>();
    return instance;
}

AdsNativeCallbacksAndroid::AdsNativeCallbacksAndroid() : NativeProxy(Platform::Sdk::SdkClasses::kMediationCallbacks) {
    using std::string;
    using Handler = void (AdsNativeCallbacks::*)();
    // Maps the native method names to handlers without arguments, which can share one pointer
    // type. A new callback of that kind needs only a row here; callbacks with arguments are
    // registered separately below.
    const std::pair<const char*, Handler> plain[] = {
        {"onSdkInitialised", &AdsNativeCallbacks::HandleMediationSdkInitialised},
        {"onBannerAdLoaded", &AdsNativeCallbacks::HandleBannerAdLoaded},
        {"onBannerAdClicked", &AdsNativeCallbacks::HandleBannerAdClicked},
        {"onInterstitialAdClicked", &AdsNativeCallbacks::HandleInterstitialAdClicked},
        {"onInterstitialAdDisplayed", &AdsNativeCallbacks::HandleInterstitialAdDisplayed},
        {"onInterstitialAdDisplayFailed", &AdsNativeCallbacks::HandleInterstitialAdDisplayFailed},
        {"onInterstitialAdHidden", &AdsNativeCallbacks::HandleInterstitialAdHidden},
        {"onVideoAdClicked", &AdsNativeCallbacks::HandleVideoAdClicked},
        {"onVideoAdDisplayed", &AdsNativeCallbacks::HandleVideoAdDisplayed},
        {"onVideoAdDisplayFailed", &AdsNativeCallbacks::HandleVideoAdDisplayFailed},
        {"onAppOpenAdLoaded", &AdsNativeCallbacks::HandleAppOpenAdLoaded},
        {"onAppOpenAdClicked", &AdsNativeCallbacks::HandleAppOpenAdClicked},
        {"onAppOpenAdDisplayed", &AdsNativeCallbacks::HandleAppOpenAdDisplayed},
        {"onAppOpenAdDisplayFailed", &AdsNativeCallbacks::HandleAppOpenAdDisplayFailed},
        {"onAppOpenAdHidden", &AdsNativeCallbacks::HandleAppOpenAdHidden},
    };
    // Each handler is copied in by name: the fuzz build's clang cannot capture a structured binding.
    for (const auto& [name, handler] : plain)
        On(name, {}, [handler = handler](const NativeArgs&) { (AdsNativeCallbacks::Instance().*handler)(); });
    // The kinds listed must agree in number, order and type with the Arg reads in the lambda.
    On("onVideoAdHidden", {K::Bool},
       [](const NativeArgs& a) { AdsNativeCallbacks::Instance().HandleVideoAdHidden(Arg<bool>(a, 0)); });
    On("updateAdsPlacementAvailability", {K::Bool, K::Bool}, [](const NativeArgs& a) {
        AdsNativeCallbacks::Instance().HandleAdPlacementAvailability(Arg<bool>(a, 0), Arg<bool>(a, 1));
    });
    // Nine arguments in the order of HandleAdRevenueReceived's parameters, with the double at
    // index 5. The rest are strings, so two swapped indexes would still compile and would put
    // values in the wrong fields.
    On("onAdRevenueReceived",
       {K::String, K::String, K::String, K::String, K::String, K::Double, K::String, K::String, K::String},
       [](const NativeArgs& a) {
           AdsNativeCallbacks::Instance().HandleAdRevenueReceived(Arg<string>(a, 0), Arg<string>(a, 1), Arg<string>(a, 2),
                                                                  Arg<string>(a, 3), Arg<string>(a, 4), Arg<double>(a, 5),
                                                                  Arg<string>(a, 6), Arg<string>(a, 7), Arg<string>(a, 8));
       });
}

}  // namespace Orvyn::TessaraSdk::Mediation
