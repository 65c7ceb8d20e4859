#pragma once

#include <string>

namespace Orvyn::Mediation::Track {

// The game's handle on the SDK's tracker controller ("com.ads.sdk.supplemental.track.
// TrackerController"): hands it the finished live records.
class TrackerNativeAndroid {
public:
    static constexpr const char* kClassName = "com.ads.sdk.supplemental.track.TrackerController";

    static TrackerNativeAndroid& Instance();
    // "updateInPendingTracking" with the '^'-joined batch; a failure is logged, never thrown.
    void SendPendingTrackingsToNative(const std::string& batch);
};

}  // namespace Orvyn::Mediation::Track
