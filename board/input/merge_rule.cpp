#include "board/input/merge_rule.h"

#include "board/grid/board_manager.h"
#include "board/input/drop_rule_services.h"

namespace Orvyn::CoreGame {

bool MergeRule::IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) {
    return BoardManager::CanMerge(destinationSlot, sourceItem);
}

void MergeRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    // The drag's mergeable glow ends with the drop, whatever the board makes of it.
    DropRuleServices::Animations().StopMergeableEffect();
    BoardManager* board = DropRuleServices::Board();
    if (!board || !board->Merge(destinationSlot, sourceItem)) DropRuleServices::SendBack(sourceItem);
}

}  // namespace Orvyn::CoreGame
