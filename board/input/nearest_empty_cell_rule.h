#pragma once

#include "board/input/i_rule.h"

namespace Orvyn::CoreGame {

// A board item dropped on an occupied cell while the board has a free cell: the occupant is
// pushed aside into the free cell nearest to the drop, found once both cells are emptied, so
// the dropped item's former cell is a candidate.
class NearestEmptyCellRule final : public IRule {
public:
    bool IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) override;
    void ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) override;
};

}  // namespace Orvyn::CoreGame
