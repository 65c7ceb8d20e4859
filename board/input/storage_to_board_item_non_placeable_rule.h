#pragma once

#include "board/input/i_rule.h"

namespace Orvyn::CoreGame {

// An item from the storage bar dropped on a wrapped item, a box or a bubble: it goes back to
// its slot, unselected.
class StorageToBoardItemNonPlaceableRule final : public IRule {
public:
    bool IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) override;
    void ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) override;
};

}  // namespace Orvyn::CoreGame
