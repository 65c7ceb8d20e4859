#pragma once

#include "foundation/component/custom_behaviour.h"
#include "contracts/neighbours/content_services.h"

namespace Orvyn::CoreGame {

// The part of a served order that the live events not built yet take, heard from the level
// manager's onServed: the rave reviews count the order's smileys, the dog rescue pays its token
// while the board is played, the dice roll counts the order's tiers, the multi-stage and dig
// boards pay the rewards they put on the order. A welcome-back order takes only the dog rescue's
// token and the dice roll's tiers; the long order takes none. Each event's interface and
// placeholder stay where they are; an event that is built subscribes to onServed itself and
// leaves this list.
class OrderServeExtras : public KestrunFramework::CustomBehaviour {
public:
    void Awake() override;

private:
    void OnServed(const ServeEvent& served) const;
};

}  // namespace Orvyn::CoreGame
