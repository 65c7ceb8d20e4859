#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// Registers the fan-out steps of the services below contracts/ (player data, time, the task
// bus, analytics, connectivity, sound, the safe area), which cannot see the fan-out
// themselves, of the board's, the content's and the purchase road's services, which have not
// taken their rows over yet, and of the views that wake only when first shown. It binds each service found in the scene when it wakes; a
// service the scene lacks registers nothing, and its row says so when the phase runs.
// Every other component registers its own steps where it wakes.
class ServiceSteps : public KestrunFramework::CustomBehaviour {
public:
    void Awake() override;
};

}  // namespace Orvyn::CoreGame
