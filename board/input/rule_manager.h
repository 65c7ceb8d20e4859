#pragma once

#include <array>
#include <memory>

#include "board/input/i_rule.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class BaseItem;
class Cell;
class IDraggable;

// Decides what a drop on a cell of the main board does: the first rule that passes, in the
// fixed order same cell, empty cell, merge, non-placeable, nearest empty cell, is applied;
// when none passes the two items trade places. One in the main scene, found through the
// component library by the item movers.
class RuleManager : public KestrunFramework::CustomBehaviour {
public:
    static constexpr std::size_t kRuleCount = 5;

    void Start() override { SetRule(); }

    void SetRule();
    // A dropped object that is not a board item, or a drop on no cell, is logged and ignored.
    void CheckOnDropRule(Cell* cell, IDraggable* dropedItem);
    // The trade of places when no rule passed.
    void SwapItem(Cell* destinationSlot, BaseItem* sourceItem);
    // The storage bar's drop on an empty cell.
    void EmptyCellRule(Cell* cell, IDraggable* dropedItem);
    // The storage bar's refused drop; whether it was refused.
    bool CanStorageToBoardDropRulePass(Cell* cell, IDraggable* dropedItem);
    // Opens the boxes in the four cells beside the cell.
    void ClearNearbyBox(Cell* destinationCell);

private:
    std::array<std::unique_ptr<IRule>, kRuleCount> _rules;
};

}  // namespace Orvyn::CoreGame
