#pragma once

#include <string>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk::Track {

// The game's handle on the SDK's tracker controller: hands it the finished live records.
class TrackerNativeAndroid {
public:
    static TrackerNativeAndroid& Instance();  // Static: native calls, no component.
    // "updateInPendingTracking" with the '^'-joined batch; a failure is logged, never thrown.
    void SendPendingTrackingsToNative(const std::string& batch);

private:
    TrackerNativeAndroid();
    NativeSingleton _trackerController;
};

}  // namespace Orvyn::TessaraSdk::Track
