#pragma once

#include <memory>

#include "platform/sdk/native_methods.h"

namespace Orvyn::TessaraSdk {

// The object the game hands the SDK at initialisation: implements the SDK's callback
// interface ("com.ads.sdk.supplemental.GameCallbacks"). Every method runs on the SDK's
// thread and goes straight on: the identity, the fractions and key-value events to
// GameCallbacks, the rest to the SDK clients (ISdkClientCallbacks).
class GameCallbacksAndroid final : public Platform::Sdk::NativeProxy {
public:
    static std::shared_ptr<GameCallbacksAndroid> Instance();  // Static: native calls, no component.

    GameCallbacksAndroid();
};

}  // namespace Orvyn::TessaraSdk
