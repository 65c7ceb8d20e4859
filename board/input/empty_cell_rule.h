#pragma once

#include "board/input/i_rule.h"

namespace Orvyn::CoreGame {

// A drop on an empty cell: the item moves there and the board is written.
class EmptyCellRule final : public IRule {
public:
    bool IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) override;
    void ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) override;
};

}  // namespace Orvyn::CoreGame
