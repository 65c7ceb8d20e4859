/*
 * Tests and applies the two drops that put the dragged item into another cell without a merge. The
 * tests only read the board; applying hands it a DropKind with the cell and the item, and does
 * nothing when there is no board.
 */
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/input/drop_rule_services.h"
#include "board/input/empty_cell_rule.h"
#include "board/input/nearest_empty_cell_rule.h"

// The rules that move items into other cells; the board carries the move out and writes itself.

namespace Orvyn::CoreGame {

bool EmptyCellRule::IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) {
    return destinationSlot && sourceItem && destinationSlot->IsEmpty();
}

void EmptyCellRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    if (BoardManager* board = DropRuleServices::Board()) board->Drop(DropKind::Move, destinationSlot, sourceItem);
}

bool NearestEmptyCellRule::IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) {
    // Refusing an empty cell keeps this rule apart from EmptyCellRule, whatever order they are
    // tried in.
    if (!destinationSlot || !sourceItem || destinationSlot->IsEmpty()) return false;
    if (DropRuleServices::IsStorageItem(sourceItem)) return false;
    const BoardManager* board = DropRuleServices::Board();
    const Cell* occupantCell = DropRuleServices::CellOf(destinationSlot->BaseItem());
    if (!board || !occupantCell) return false;
    // Only the existence of a free cell counts; the one found is thrown away. On a full board this
    // is false, and RuleManager falls through to the swap.
    return board->GetSpiral().GetNearestEmptyCell({occupantCell->rowIndex, occupantCell->columnIndex}).has_value();
}

void NearestEmptyCellRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    if (BoardManager* board = DropRuleServices::Board()) board->Drop(DropKind::PushAside, destinationSlot, sourceItem);
}

}  // namespace Orvyn::CoreGame
