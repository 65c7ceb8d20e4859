/*
 * Forwards the game's advert requests to the SDK's Android mediation object, with each native call
 * run inside GuardedNativeCall. The yes-or-no requests share Ask, whose false can mean either that
 * the SDK said no or that the call failed, and only the error line tells the two apart.
 * Initialisation passes from AdsNative to AdsNativeAndroid and takes the callback object along, so
 * later results come back through that object and not through return values here.
 */
#include "services/sdk_bridge/ads/ads_native.h"

#include <string>

#include "platform/sdk/native_bridge.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"
#include "services/sdk_bridge/util.h"

namespace Orvyn::TessaraSdk::Mediation {

namespace {

// Held as std::string so that + with a plain C string joins text; for ShowBannerAd the line begins
// "... while calling ShowBannerAd: ".
const std::string kAndroidLine = "TessaraSDK: Kivra: Android Exception while calling ";
const std::string kOtherLine = "TessaraSDK: Kivra: Exception while calling ";

}  // namespace

AdsNativeAndroid& AdsNativeAndroid::Instance() {
    static AdsNativeAndroid instance;
    return instance;
}

AdsNativeAndroid::AdsNativeAndroid() : _mediation(Platform::Sdk::SdkClasses::kMediation) {}

void AdsNativeAndroid::InitialiseMediationSDK(Platform::Sdk::NativeObjectRef callbacks, std::int64_t installTimestamp,
                                              bool testMode) {
    GuardedNativeCall(
        "TessaraSDK: Kivra: Android Exception while initialising mediation sdk from InitialiseMediationSDK: ",
        "TessaraSDK: Kivra: Exception while initialising mediation sdk from InitialiseMediationSDK: ", [&] {
            // The settings are built inside the guard too, so if creating the object or a put
            // throws, the SDK's initialise call is never reached and the failure is still logged.
            auto settings = Platform::Sdk::NativeClass(Platform::Sdk::NativeRuntime::kJsonObjectClass).New();
            settings->Call("put", {std::string("installTimestamp"), installTimestamp});
            settings->Call("put", {std::string("test_mode"), testMode});
            _mediation.Call("initialiseMediationSDK", {Util::GetAppActivity(), std::move(callbacks), settings});
        });
}

// gameName appears only in the error lines and androidName is the method looked up on the native
// object, so a wrong androidName shows up at run time, not at compile time.
bool AdsNativeAndroid::Ask(const char* gameName, const char* androidName) {
    return GuardedNativeCall(kAndroidLine + gameName + ": ", kOtherLine + gameName + ": ", false,
                             [&] { return _mediation.Call<bool>(androidName); });
}

void AdsNativeAndroid::ShowMediationDebugger() {
    GuardedNativeCall(kAndroidLine + "ShowMediationDebugger: ", kOtherLine + "ShowMediationDebugger: ",
                      [&] { _mediation.Call("showMediationDebugger"); });
}

bool AdsNativeAndroid::ShowBannerAd() { return Ask("ShowBannerAd", "showBannerAd"); }
bool AdsNativeAndroid::HideBannerAd() { return Ask("HideBannerAd", "hideBannerAd"); }
bool AdsNativeAndroid::IsInterstitialAdAvailable() { return Ask("IsInterstitialAdAvailable", "isInterstitialAdAvailable"); }
bool AdsNativeAndroid::ShowInterstitialAd() { return Ask("ShowInterstitialAd", "showInterstitialAd"); }
bool AdsNativeAndroid::IsRewardedVideoAdAvailable() {
    return Ask("IsRewardedVideoAdAvailable", "isRewardedVideoAdAvailable");
}
bool AdsNativeAndroid::ShowRewardedVideoAd() { return Ask("ShowRewardedVideoAd", "showRewardedVideoAd"); }
bool AdsNativeAndroid::IsAppOpenAdAvailable() { return Ask("IsAppOpenAdAvailable", "isAppOpenAdAvailable"); }
bool AdsNativeAndroid::ShowAppOpenAd() { return Ask("ShowAppOpenAd", "showAppOpenAd"); }
// The native name spells GDPR in capitals, so it cannot be derived by lowering the first letter of
// the C++ name.
bool AdsNativeAndroid::ShouldShowGdprConsentDialog() {
    return Ask("ShouldShowGdprConsentDialog", "shouldShowGDPRConsentDialog");
}

void AdsNativeAndroid::ShowGdprConsentDialog() {
    GuardedNativeCall(kAndroidLine + "ShowGdprConsentDialog: ", kOtherLine + "ShowGdprConsentDialog: ",
                      [&] { _mediation.Call("showGDPRConsentDialog"); });
}

AdsNative& AdsNative::Instance() {
    static AdsNative instance;
    return instance;
}

// The callback object is fetched as an argument, so its handlers are all registered before the SDK
// can report anything.
void AdsNative::InitialiseMediationSDK(std::int64_t installTimestamp, bool testMode) {
    AdsNativeAndroid::Instance().InitialiseMediationSDK(AdsNativeCallbacksAndroid::Instance(), installTimestamp, testMode);
}

}  // namespace Orvyn::TessaraSdk::Mediation
