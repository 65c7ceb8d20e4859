#include "board/input/rule_manager.h"

#include <string>

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/input/drop_rule_services.h"
#include "board/input/empty_cell_rule.h"
#include "board/input/merge_rule.h"
#include "board/input/nearest_empty_cell_rule.h"
#include "board/input/non_placeable_rule.h"
#include "board/input/source_and_drop_cell_same_rule.h"
#include "board/input/storage_to_board_item_non_placeable_rule.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/kinds/box_item.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

namespace {

BaseItem* AsBoardItem(IDraggable* dropedItem) { return dynamic_cast<BaseItem*>(dropedItem); }

}  // namespace

void RuleManager::SetRule() {
    _rules = {std::make_unique<SourceAndDropCellSameRule>(), std::make_unique<CoreGame::EmptyCellRule>(),
              std::make_unique<MergeRule>(), std::make_unique<NonPlaceableRule>(),
              std::make_unique<NearestEmptyCellRule>()};
}

void RuleManager::CheckOnDropRule(Cell* cell, IDraggable* dropedItem) {
    BaseItem* item = AsBoardItem(dropedItem);
    if (!cell || !item) {
        Engine::Log::Warning(std::string("[RuleManager] A drop ") + (cell ? "of no board item" : "on no cell") +
                             " is ignored.");
        if (dropedItem) dropedItem->OnWrongDrop();
        return;
    }
    // A drop before the component started would otherwise find no rule and swap every time.
    if (!_rules.front()) SetRule();
    for (const auto& rule : _rules) {
        if (rule->IsRulePassed(cell, item)) {
            rule->ApplyRule(cell, item);
            return;
        }
    }
    SwapItem(cell, item);
}

void RuleManager::SwapItem(Cell* destinationSlot, BaseItem* sourceItem) {
    if (!destinationSlot || !sourceItem) return;
    BaseItem* occupant = destinationSlot->BaseItem();
    Cell* oldCell = DropRuleServices::CellOf(sourceItem);
    // Without a cell to give the occupant (an item of the storage bar, an empty target) a trade
    // would leave the occupant standing nowhere while still counted on the board.
    if (!occupant || !oldCell) {
        DropRuleServices::SendBack(sourceItem);
        return;
    }
    destinationSlot->AddItem(sourceItem);
    oldCell->AddItem(occupant);
    DropRuleServices::SlideOntoCell(sourceItem, nullptr, destinationSlot);
    DropRuleServices::SlideOntoCell(occupant, destinationSlot->transform(), oldCell);
    DropRuleServices::Select(sourceItem);
    DropRuleServices::SaveBoard();
}

void RuleManager::EmptyCellRule(Cell* cell, IDraggable* dropedItem) {
    CoreGame::EmptyCellRule rule;
    BaseItem* item = AsBoardItem(dropedItem);
    if (rule.IsRulePassed(cell, item)) rule.ApplyRule(cell, item);
}

bool RuleManager::CanStorageToBoardDropRulePass(Cell* cell, IDraggable* dropedItem) {
    StorageToBoardItemNonPlaceableRule rule;
    BaseItem* item = AsBoardItem(dropedItem);
    if (!rule.IsRulePassed(cell, item)) return false;
    rule.ApplyRule(cell, item);
    return true;
}

void RuleManager::ClearNearbyBox(Cell* destinationCell) {
    BoardManager* board = DropRuleServices::Board();
    if (!board || !destinationCell) return;
    for (Cell* neighbour : board->GetNearbyCellList(destinationCell->rowIndex, destinationCell->columnIndex)) {
        BaseItem* item = neighbour->BaseItem();
        if (!item || item->ItemType() != ItemType::Box) continue;
        if (auto* box = dynamic_cast<BoxItem*>(item)) box->OpenBox();
    }
}

}  // namespace Orvyn::CoreGame
