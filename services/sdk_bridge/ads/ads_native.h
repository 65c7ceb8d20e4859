#pragma once

#include <cstdint>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk::Mediation {

// The SDK's advert mediation object ("getInstance" asked again while it gives none). Every
// call is guarded: a failure writes its error line and answers false.
class AdsNativeAndroid {
public:
    static AdsNativeAndroid& Instance();  // Static: native calls, no component.

    void InitialiseMediationSDK(Platform::Sdk::NativeObjectRef callbacks, std::int64_t installTimestamp, bool testMode);
    void ShowMediationDebugger();
    bool ShowBannerAd();
    bool HideBannerAd();
    bool IsInterstitialAdAvailable();
    bool ShowInterstitialAd();
    bool IsRewardedVideoAdAvailable();
    bool ShowRewardedVideoAd();
    bool IsAppOpenAdAvailable();
    bool ShowAppOpenAd();
    bool ShouldShowGdprConsentDialog();
    void ShowGdprConsentDialog();

private:
    AdsNativeAndroid();
    bool Ask(const char* gameName, const char* androidName);
    NativeSingleton _mediation;
};

// The game's entry to the SDK's advert mediation. A true from a show call means the SDK took
// the request; what became of it arrives later through AdsNativeCallbacks.
class AdsNative {
public:
    static AdsNative& Instance();  // Static: the SDK ads adapter is plain code.

    // Hands the SDK the callback object and the settings {"installTimestamp", "test_mode"}.
    void InitialiseMediationSDK(std::int64_t installTimestamp, bool testMode);
    void ShowMediationDebugger() { AdsNativeAndroid::Instance().ShowMediationDebugger(); }
    bool ShowBannerAd() { return AdsNativeAndroid::Instance().ShowBannerAd(); }
    bool HideBannerAd() { return AdsNativeAndroid::Instance().HideBannerAd(); }
    bool IsInterstitialAdAvailable() { return AdsNativeAndroid::Instance().IsInterstitialAdAvailable(); }
    bool ShowInterstitialAd() { return AdsNativeAndroid::Instance().ShowInterstitialAd(); }
    bool IsRewardedVideoAdAvailable() { return AdsNativeAndroid::Instance().IsRewardedVideoAdAvailable(); }
    bool ShowRewardedVideoAd() { return AdsNativeAndroid::Instance().ShowRewardedVideoAd(); }
    bool IsAppOpenAdAvailable() { return AdsNativeAndroid::Instance().IsAppOpenAdAvailable(); }
    bool ShowAppOpenAd() { return AdsNativeAndroid::Instance().ShowAppOpenAd(); }
    bool ShouldShowGdprConsentDialog() { return AdsNativeAndroid::Instance().ShouldShowGdprConsentDialog(); }
    void ShowGdprConsentDialog() { AdsNativeAndroid::Instance().ShowGdprConsentDialog(); }
};

}  // namespace Orvyn::TessaraSdk::Mediation
