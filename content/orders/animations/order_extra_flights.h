#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class OrderCompleteAnimation;

// The card's flights of the live events' extras, heard from its OrderCompleteAnimation's
// onExtrasDue, in this order: the dog rescue token to the gift stack, the slot machine's, the
// dice roll's, the multi-stage and dig boards' extras to their counters, the rave reviews'
// smileys to their button. Each flies only while the row shows it and the event answers; an
// event that is built subscribes its own flight and leaves this list.
class OrderExtraFlights : public KestrunFramework::CustomBehaviour {
public:
    void Awake() override;

private:
    void FlyExtras(OrderCompleteAnimation& card);
};

}  // namespace Orvyn::CoreGame
