#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "services/sdk_bridge/sdk_event.h"

namespace Orvyn::TessaraSdk {

// The game's side of the SDK's callbacks that concern the identity, the tracking fractions
// and the SDK's requests for key-value events. Called on the SDK's threads: what touches
// game state is posted to the main thread.
class GameCallbacks {
public:
    static GameCallbacks& Instance();  // Static: the native side calls back with no component.

    // Accepts only the first record of the run, from the SDK or from the 5 s replay.
    void HandleTessaraSDKInitSuccess(std::string_view config);
    void HandleGameTrackingFractionsReceived(std::string_view config);
    // Raised at once, on the calling thread.
    void HandleKeyValueAnalyticsEventCall(std::string_view eventName, double revenue);

    bool InitSucceeded() const { return _initSucceeded.load(); }

    SdkEvent<> OnTessaraSDKInitSuccess;
    SdkEvent<const std::string&, double> OnSendKeyValueAnalyticsEvent;

    // A fresh dispatcher (tests; a process has one run).
    static void ResetForTesting();

private:
    std::atomic<bool> _initSucceeded{false};
};

}  // namespace Orvyn::TessaraSdk
