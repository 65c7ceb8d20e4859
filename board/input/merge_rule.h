#pragma once

#include "board/input/i_rule.h"

namespace Orvyn::CoreGame {

// A drop on an equal mergeable item below its chain's last level: the board's merge.
class MergeRule final : public IRule {
public:
    bool IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) override;
    void ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) override;
};

}  // namespace Orvyn::CoreGame
