/*
 * Turns a drop into one action: the rules are asked in array order, the first to pass is applied
 * and ends the search, and a swap covers what is left. The storage bar's two entry points build
 * their own rule on the stack, so they work without the array being filled.
 */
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
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

namespace {

// A cast across to an unrelated base, so the result is null for a draggable that is no board item,
// and for null itself.
BaseItem* AsBoardItem(IDraggable* dropedItem) { return dynamic_cast<BaseItem*>(dropedItem); }

}  // namespace

void RuleManager::SetRule() {
    // The order carries meaning: merge precedes non-placeable so that a mergeable wrapped item is
    // not turned away. The empty cell rule is qualified because the plain name means the member
    // function here. The whole array is filled at once, so a null first slot means that no rule is
    // set.
    _rules = {std::make_unique<SourceAndDropCellSameRule>(), std::make_unique<CoreGame::EmptyCellRule>(),
              std::make_unique<MergeRule>(), std::make_unique<NonPlaceableRule>(),
              std::make_unique<NearestEmptyCellRule>()};
}

void RuleManager::CheckOnDropRule(Cell* cell, IDraggable* dropedItem) {
    BaseItem* item = AsBoardItem(dropedItem);
    if (!cell || !item) {
        Engine::Log::Warning(std::string("[RuleManager] A drop ") + (cell ? "of no board item" : "on no cell") +
                             " is ignored.");
        // An ignored drop still sends the object back, or it would stay where the drag left it.
        if (dropedItem) dropedItem->OnWrongDrop();
        return;
    }
    // A drop before the component started would otherwise find no rule and swap every time.
    if (!_rules.front()) SetRule();
    for (const auto& rule : _rules) {
        if (rule->IsRulePassed(cell, item)) {
            rule->ApplyRule(cell, item);
            // Stop here: the rule may have moved or merged the item, and a later rule would judge
            // a changed board.
            return;
        }
    }
    SwapItem(cell, item);
}

void RuleManager::SwapItem(Cell* destinationSlot, BaseItem* sourceItem) {
    if (!destinationSlot || !sourceItem) return;
    if (BoardManager* board = DropRuleServices::Board()) board->Drop(DropKind::Swap, destinationSlot, sourceItem);
}

void RuleManager::EmptyCellRule(Cell* cell, IDraggable* dropedItem) {
    CoreGame::EmptyCellRule rule;
    BaseItem* item = AsBoardItem(dropedItem);
    if (rule.IsRulePassed(cell, item)) rule.ApplyRule(cell, item);
}

// Not a pure question: when it returns true, the item has already been handed to the board for its
// return.
bool RuleManager::CanStorageToBoardDropRulePass(Cell* cell, IDraggable* dropedItem) {
    StorageToBoardItemNonPlaceableRule rule;
    BaseItem* item = AsBoardItem(dropedItem);
    if (!rule.IsRulePassed(cell, item)) return false;
    rule.ApplyRule(cell, item);
    return true;
}

void RuleManager::ClearNearbyBox(Cell* destinationCell) {
    if (BoardManager* board = DropRuleServices::Board()) board->OpenNearbyBoxes(destinationCell);
}

}  // namespace Orvyn::CoreGame
