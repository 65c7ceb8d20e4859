/*
 * Gives the drop rules their access to the board: lookups of the scene's collaborators, questions
 * about an item's place, and the moves that end a drop. Both animated moves finish with
 * ItemMoveAnimationEnd on the item, whichever animation implementation plays them.
 */
#include "board/input/drop_rule_services.h"

#include <algorithm>
#include <vector>

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/items/capabilities/i_draggable.h"
#include "board/items/i_item_frame_handler.h"
#include "contracts/neighbours/economy_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

namespace {

using KestrunFramework::CustomBehaviour;

constexpr const char* kCaller = "RuleManager";

}  // namespace

BoardManager* DropRuleServices::Board() { return CustomBehaviour::RequireInLibrary<BoardManager>(kCaller); }

IDropAnimations& DropRuleServices::Animations() {
    // Static, so the returned reference stays valid when the scene has no animations of its own.
    static PlaceholderDropAnimations placeholder;
    if (auto* animations = CustomBehaviour::FindOneInLibrary<IDropAnimations>()) return *animations;
    return placeholder;
}

// Null for no item, for an item without a cell, and for a cell that is not a board Cell.
Cell* DropRuleServices::CellOf(const BaseItem* item) { return item ? dynamic_cast<Cell*>(item->MyCell()) : nullptr; }

bool DropRuleServices::IsStorageItem(const BaseItem* item) {
    const auto* storage = CustomBehaviour::FindOneInLibrary<IGameStorageHandler>();
    if (!storage || !item) return false;
    const std::vector<Engine::Ref<BaseItem>> stored = storage->StorageBoardItemList();
    // Compares the object itself, not its id: an equal item on the board does not count as stored.
    return std::any_of(stored.begin(), stored.end(), [item](const auto& held) { return held.get() == item; });
}

void DropRuleServices::SendBack(BaseItem* item) {
    // Casting a null item gives null, so that case ends at the check below.
    if (auto* draggable = dynamic_cast<IDraggable*>(item)) {
        draggable->OnWrongDrop();
        return;
    }
    // Only draggable items are ever dropped; anything else is put back onto its cell.
    if (item) item->ItemMoveAnimationEnd();
}

void DropRuleServices::DropOntoCell(BaseItem* item, Cell* cell) {
    if (!item || !cell) return;
    Animations().PlayWrongDropAnimation(item, cell->WorldPosition(),
                                        Engine::BindTo(item, [item] { item->ItemMoveAnimationEnd(); }));
}

// Passes the cell's transform, so the slide can follow a moving board; DropOntoCell fixes the
// target position when called.
void DropRuleServices::SlideOntoCell(BaseItem* item, Engine::Transform* start, Cell* cell) {
    if (!item || !cell) return;
    Animations().PlaySlideAnimation(item, start, cell->transform(),
                                    Engine::BindTo(item, [item] { item->ItemMoveAnimationEnd(); }));
}

}  // namespace Orvyn::CoreGame
