#pragma once

namespace Orvyn::CoreGame {

class BaseItem;
class Cell;

// One drop rule: whether it applies to dropping the item on the cell, and carrying it out.
// A rule keeps no state between drops, and its test checks everything its action needs, so an
// action never fails halfway.
class IRule {
public:
    virtual ~IRule() = default;
    virtual bool IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) = 0;
    virtual void ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) = 0;
};

}  // namespace Orvyn::CoreGame
