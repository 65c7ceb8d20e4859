#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/grid/items_factory.h"
#include "board/input/drop_rule_services.h"
#include "board/input/empty_cell_rule.h"
#include "board/input/nearest_empty_cell_rule.h"

// The rules that move items into other cells; each writes the board at its end.

namespace Orvyn::CoreGame {

bool EmptyCellRule::IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) {
    return destinationSlot && sourceItem && destinationSlot->IsEmpty();
}

void EmptyCellRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    sourceItem->ResetCell();
    destinationSlot->AddItem(sourceItem);
    DropRuleServices::DropOntoCell(sourceItem, destinationSlot);
    DropRuleServices::Select(sourceItem);
    DropRuleServices::SaveBoard();
}

bool NearestEmptyCellRule::IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) {
    if (!destinationSlot || !sourceItem || destinationSlot->IsEmpty()) return false;
    if (DropRuleServices::IsStorageItem(sourceItem)) return false;
    const BoardManager* board = DropRuleServices::Board();
    const Cell* occupantCell = DropRuleServices::CellOf(destinationSlot->BaseItem());
    if (!board || !occupantCell) return false;
    return board->GetSpiral().GetNearestEmptyCell({occupantCell->rowIndex, occupantCell->columnIndex}).has_value();
}

void NearestEmptyCellRule::ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) {
    BoardManager* board = DropRuleServices::Board();
    BaseItem* occupant = destinationSlot->BaseItem();
    sourceItem->ResetCell();
    occupant->ResetCell();
    destinationSlot->AddItem(sourceItem);
    if (auto* factory = KestrunFramework::CustomBehaviour::FindOneInLibrary<ItemsFactory>())
        sourceItem->transform()->SetParent(factory->transform());
    const auto place =
        board->GetSpiral().GetNearestEmptyCell({destinationSlot->rowIndex, destinationSlot->columnIndex});
    Cell* aside = place ? board->GetSellByRowAndColumn(place->row, place->column) : nullptr;
    // The test found a free cell and the drop freed another, so there is always one.
    if (aside) aside->AddItem(occupant);
    DropRuleServices::DropOntoCell(sourceItem, destinationSlot);
    if (aside) DropRuleServices::SlideOntoCell(occupant, destinationSlot->transform(), aside);
    DropRuleServices::Select(sourceItem);
    DropRuleServices::SaveBoard();
}

}  // namespace Orvyn::CoreGame
