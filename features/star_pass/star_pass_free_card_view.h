#pragma once

#include "features/star_pass/star_pass_base_slot_view.h"

namespace Orvyn::Feature::StarPass {

// The free track's card of a level.
class StarPassFreeCardView : public StarPassBaseSlotView {
public:
    StarPassSlotType SlotType() const override { return StarPassSlotType::FreeSlot; }
};

}  // namespace Orvyn::Feature::StarPass
