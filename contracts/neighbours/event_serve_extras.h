#pragma once

#include "contracts/neighbours/content_services.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The part of a served order that the live events not built yet take, heard from the level
// manager's onServed: the multi-stage and dig boards pay the rewards they put on the order. A
// welcome-back order and the long order take none. Each event is reached through its interface while a component of the
// scene implements it; an event that is built subscribes to onServed itself and leaves here.
class EventServeExtras : public KestrunFramework::CustomBehaviour {
public:
    void Awake() override;

private:
    void OnServed(const ServeEvent& served) const;
};

}  // namespace Orvyn::CoreGame
