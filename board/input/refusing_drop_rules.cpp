/*
 * Recognises drops that may not land and asks the board for the matching way back: SendBack for
 * the rules of the board itself, Return for an item from the storage bar. Apart from the same-cell
 * test, the dragged item is ignored and the destination's occupant decides.
 */
#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/input/drop_rule_services.h"
#include "board/input/non_placeable_rule.h"
#include "board/input/source_and_drop_cell_same_rule.h"
#include "board/input/storage_to_board_item_non_placeable_rule.h"
#include "board/items/kinds/box_item.h"
#include "board/items/kinds/bubble_item.h"
#include "board/items/kinds/wraped_item.h"

// The rules that only send the item back, through the board's drop; none of them writes anything.

namespace Orvyn::CoreGame {

namespace {

bool HoldsWrappedOrBox(const Cell* cell) {
    const BaseItem* occupant = cell ? cell->BaseItem() : nullptr;
    // A dynamic_cast of null gives null, so an empty or missing cell ends up as false.
    return dynamic_cast<const WrapedItem*>(occupant) || dynamic_cast<const BoxItem*>(occupant);
}

void SendBackAndSelect(Cell* destinationSlot, BaseItem* sourceItem) {
    if (BoardManager* board = DropRuleServices::Board()) board->Drop(DropKind::SendBack, destinationSlot, sourceItem);
}

}  // namespace

bool SourceAndDropCellSameRule::IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) {
    // Without the check, a null destination would match an item for which CellOf gives null.
    return destinationSlot && DropRuleServices::CellOf(sourceItem) == destinationSlot;
}

void SourceAndDropCellSameRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    SendBackAndSelect(destinationSlot, sourceItem);
}

// Relies on MergeRule being asked earlier: a wrapped item that the dragged one could merge with
// passes this test too.
bool NonPlaceableRule::IsRulePassed(Cell* destinationSlot, BaseItem*) { return HoldsWrappedOrBox(destinationSlot); }

void NonPlaceableRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    SendBackAndSelect(destinationSlot, sourceItem);
}

bool StorageToBoardItemNonPlaceableRule::IsRulePassed(Cell* destinationSlot, BaseItem*) {
    // Bubbles are refused for storage drops only; NonPlaceableRule lets a board item dropped on
    // one go on to the next rule.
    return HoldsWrappedOrBox(destinationSlot) ||
           (destinationSlot && dynamic_cast<const BubbleItem*>(destinationSlot->BaseItem()));
}

void StorageToBoardItemNonPlaceableRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    if (BoardManager* board = DropRuleServices::Board()) board->Drop(DropKind::Return, destinationSlot, sourceItem);
}

}  // namespace Orvyn::CoreGame
