#pragma once

#include "board/input/i_rule.h"

namespace Orvyn::CoreGame {

// A drop on a wrapped item it cannot merge with, or on a box: the item goes back, selected.
class NonPlaceableRule final : public IRule {
public:
    bool IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) override;
    void ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) override;
};

}  // namespace Orvyn::CoreGame
