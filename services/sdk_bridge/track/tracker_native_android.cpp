#include "services/sdk_bridge/track/tracker_native_android.h"

#include "engine/core/log.h"

namespace Orvyn::Mediation::Track {

TrackerNativeAndroid& TrackerNativeAndroid::Instance() {
    static TrackerNativeAndroid instance;
    return instance;
}

void TrackerNativeAndroid::SendPendingTrackingsToNative(const std::string& batch) {
    Engine::Log::Info("TessaraSDK: Kivra: Track: pending trackings: " + std::to_string(batch.size()));
}

}  // namespace Orvyn::Mediation::Track
