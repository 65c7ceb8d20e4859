/*
 * Passes a finished batch to the SDK's tracker controller through one shared object, wrapping the
 * call in a guard that gets separate log texts for Android and other exceptions.
 */
#include "services/sdk_bridge/track/tracker_native_android.h"

#include "platform/sdk/sdk_class_names.h"

namespace Orvyn::TessaraSdk::Track {

TrackerNativeAndroid& TrackerNativeAndroid::Instance() {
    // Built on first use, and C++ runs this initialisation once even if threads race.
    static TrackerNativeAndroid instance;
    return instance;
}

TrackerNativeAndroid::TrackerNativeAndroid() : _trackerController(Platform::Sdk::SdkClasses::kTrackerController) {}

void TrackerNativeAndroid::SendPendingTrackingsToNative(const std::string& batch) {
    GuardedNativeCall(
        "TessaraSDK: Kivra: Track: TrackerAndroidBridge: Android Exception in SendPendingTrackingsToNative: ",
        "TessaraSDK: Kivra: Track: TrackerAndroidBridge: Exception in SendPendingTrackingsToNative: ",
        [&] { _trackerController.Call("updateInPendingTracking", {batch}); });
}

}  // namespace Orvyn::TessaraSdk::Track
