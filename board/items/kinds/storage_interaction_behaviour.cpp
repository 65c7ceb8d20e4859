/*
 * Switches a storable item between the board and the storage bar, and sends a refused drop back to
 * where it came from. It keeps no state of its own.
 */
#include "board/items/kinds/storage_interaction_behaviour.h"

#include "board/grid/board_manager.h"
#include "board/grid/item_handler.h"
#include "board/input/drop_rule_services.h"
#include "board/items/i_cell.h"
#include "board/items/kinds/i_game_storage_slots.h"
#include "engine/core/bind_to.h"
#include "board/items/base_item.h"
#include "board/items/i_item_frame_handler.h"

namespace Orvyn::CoreGame {

void StorageInteractionBehaviour::OnEnterStorage(BaseItem& item) const {
    if (auto* registry = item.FindOne<ItemHandler>()) registry->RemoveItem(&item);
    item.gameObject()->SetActive(false);
    if (auto* frame = item.FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
    // The save comes last, once the item has left the registry and its selection is cleared.
    if (auto* board = item.FindOne<BoardManager>()) board->SaveBoard();
}

void StorageInteractionBehaviour::OnExitStorage(BaseItem& item) const {
    item.gameObject()->SetActive(true);
    if (auto* registry = item.FindOne<ItemHandler>()) registry->AddItem(&item);
}

void StorageInteractionBehaviour::OnWrongDrop(BaseItem& item) const {
    ICell* cell = item.MyCell();
    // Having no cell means the item was dragged out of storage, so there is no board position to
    // fly back to.
    if (!cell) {
        if (auto* slots = item.ml() ? item.FindOne<IGameStorageSlots>() : nullptr) slots->ResetToStorage();
        return;
    }
    BaseItem* moved = &item;
    DropRuleServices::Animations().PlayWrongDropAnimation(moved, cell->WorldPosition(), Engine::BindTo(moved, [moved] {
                                                              // The cell is read again when the flight ends,
                                                              // because the item may have lost it meanwhile.
                                                              if (moved->MyCell()) moved->SetPosition();
                                                          }));
}

}  // namespace Orvyn::CoreGame
