#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// Registers the fan-out steps of the services below the game flow (player data, time, the
// task bus, analytics, connectivity, sound, the safe area), which cannot see the game
// manager's fan-out themselves. It binds each service found in the scene when it wakes; a
// service the scene lacks registers nothing, and its row says so when the phase runs.
// The game flow's own features register their steps where they wake.
class ServiceSteps : public KestrunFramework::CustomBehaviour {
public:
    void Awake() override;
};

}  // namespace Orvyn::CoreGame
