#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// Holds the SDK analytics handler's place in the main scene for its three duties towards the
// in-house SDK: start it when the handler is created, and relay the application's pause
// (once loading has completed, so the trackers never close a session the start has not
// opened) and resume (always). The full handler takes these over when it lands, and this
// relay goes.
class SdkStartRelay final : public KestrunFramework::CustomBehaviour {
protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Orvyn::CoreGame
