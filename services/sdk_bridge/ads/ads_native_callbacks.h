#pragma once

#include <memory>
#include <string>

#include "platform/sdk/native_methods.h"
#include "services/sdk_bridge/sdk_event.h"

namespace Orvyn::TessaraSdk::Mediation {

// What the SDK's advert mediation reports, as events. Every event but the revenue report
// reaches its listeners on the main thread, in a frame after the SDK's call and in the order
// the SDK made them; the revenue report is raised at once on the SDK's thread, and only its
// tracker update is moved to the main thread. Listeners may be added from any thread.
class AdsNativeCallbacks {
public:
    static AdsNativeCallbacks& Instance();  // Static: the native ads side calls back, no component.
    static void ResetForTesting();

    SdkEvent<> OnMediationSdkInitialised;
    // platform, source, format, advert unit name, value, currency.
    SdkEvent<const std::string&, const std::string&, const std::string&, const std::string&, double, const std::string&>
        OnAdRevenueReceived;
    SdkEvent<> OnBannerAdLoaded, OnBannerAdClicked;
    SdkEvent<> OnInterstitialAdAvailable, OnInterstitialAdUnAvailable;
    SdkEvent<> OnInterstitialAdClicked, OnInterstitialAdDisplayed, OnInterstitialAdDisplayFailed, OnInterstitialAdHidden;
    SdkEvent<> OnVideoAdAvailable, OnVideoAdUnAvailable;
    SdkEvent<> OnVideoAdClicked, OnVideoAdDisplayed, OnVideoAdDisplayFailed;
    // Whether the reward is earned.
    SdkEvent<bool> OnVideoAdHidden;
    SdkEvent<> OnAppOpenAdLoaded, OnAppOpenAdClicked, OnAppOpenAdDisplayed, OnAppOpenAdDisplayFailed, OnAppOpenAdHidden;

    // The SDK's calls, on its thread.
    void HandleMediationSdkInitialised();
    void HandleAdRevenueReceived(const std::string& adPlacement, const std::string& platform, const std::string& source,
                                 const std::string& format, const std::string& adUnitName, double value,
                                 const std::string& currency, const std::string& args, const std::string& sdkVersion);
    void HandleAdPlacementAvailability(bool interstitialAvailable, bool videoAvailable);
    void HandleBannerAdLoaded();
    void HandleBannerAdClicked();
    void HandleInterstitialAdClicked();
    void HandleInterstitialAdDisplayed();
    void HandleInterstitialAdDisplayFailed();
    void HandleInterstitialAdHidden();
    void HandleVideoAdClicked();
    void HandleVideoAdDisplayed();
    void HandleVideoAdDisplayFailed();
    void HandleVideoAdHidden(bool grantReward);
    void HandleAppOpenAdLoaded();
    void HandleAppOpenAdClicked();
    void HandleAppOpenAdDisplayed();
    void HandleAppOpenAdDisplayFailed();
    void HandleAppOpenAdHidden();

private:
    AdsNativeCallbacks() = default;
    // Raises the event on the main thread, then logs the handler's name.
    static void Post(SdkEvent<> AdsNativeCallbacks::*event, const char* handlerName);
};

// The object the SDK calls ("com.ads.sdk.ads.MediationCallbacks"): each method goes straight
// to its handler.
class AdsNativeCallbacksAndroid final : public Platform::Sdk::NativeProxy {
public:
    static std::shared_ptr<AdsNativeCallbacksAndroid> Instance();  // Static: native calls.
    AdsNativeCallbacksAndroid();
};

// Impression-level revenue for the design analytics service.
struct PrimaryMediationImpressionData {
    std::string country, network_name, adunit_id, adunit_format, placement, creative_id;
    double revenue = 0;
};

struct AnalyticsServiceRevenueTracker {
    // The impression text is "country:network:unit:format:placement:creative[:...]"; with
    // fewer than six parts nothing is sent.
    static void TrackIlrdEventFromPrimaryMediation(const std::string& sdkVersion, const std::string& args, double revenue);
    static void TrackIlrdEventFromSecondaryMediation(const std::string& sdkVersion, const std::string& args);
    // The primary platform's record as the service takes it: seven keys in declaration order.
    static std::string ToJson(const PrimaryMediationImpressionData& data);
};

}  // namespace Orvyn::TessaraSdk::Mediation
