#pragma once

#include "board/input/i_rule.h"

namespace Orvyn::CoreGame {

// A drop back on the item's own cell: it goes back and is selected; nothing is written.
class SourceAndDropCellSameRule final : public IRule {
public:
    bool IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) override;
    void ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) override;
};

}  // namespace Orvyn::CoreGame
